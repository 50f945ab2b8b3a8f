#pragma once

#include "devhost/database/record_store.h"
#include "devhost/host.h"
#include "devhost/services/transaction.h"

#include <array>

namespace DevHost {

class RecordDatabase;

/// A record, or one of a record's containers, as the add-in sees it.
class RecordObject : public Peer {
public:
    ~RecordObject() override;

    AW::ARoObject* GetProxy() const { return static_cast<AW::ARoObject*>(Proxy); }

    // These raise for an object that the host has not handed out, and after a rollback.

    RecordDatabase& GetDatabase();
    /// For a container, its owner.
    const std::shared_ptr<Record>& GetRecord();

    /// Null for a record.
    const Reference* GetContainer() const { return fContainer; }

    // A container lists the records that were there at its first use, and those added to it since.

    int GetCount();
    AW::ARoObject* GetItem(int index);
    void AddItem(const std::shared_ptr<Record>& item);

private:
    friend class RecordDatabase;

    /// A record that is saved, or one that may not be yet.
    using Item = std::variant<std::int64_t, std::shared_ptr<Record>>;

    const Reference& CheckedContainer() const;
    std::vector<Item>& GetItems();

    RecordDatabase* fDatabase = nullptr;
    std::shared_ptr<Record> fRecord;
    const Reference* fContainer = nullptr;
    std::optional<std::vector<Item>> fItems;
    unsigned fLastUsed = 0;
    /// Counts the objects that the database has made: they are released in that order.
    std::uint64_t fMade = 0;
    /// The object's place in its database's list of the generation of its last use.
    std::size_t fPlace = 0;
};

/// What the add-in is told about a class.
struct ClassDefinition : Peer {
    int Number = 0;
    int Kind = 1;
    UnicodeString Name;
    std::span<const Field> Fields;
    int SecondaryKey = 0;
};

/// The peer of one of the add-in's record databases. It owns the objects that it hands out.
///
/// They live until the database is released, or until they have been out of use for a whole generation: an import
/// makes millions of them. A generation only ends at a load, so nothing goes while a cursor or container is walked.
/// The objects are listed by the generation of their last use, so that ending one walks only those that go.
class RecordDatabase : public Peer {
public:
    static constexpr std::size_t kGenerationSize = 10'000;

    explicit RecordDatabase(Host& host);
    ~RecordDatabase() override;

    RecordStore& GetStore() { return fStore; }

    void StartTransaction() { fTransaction.Start(); }
    void Commit() { fTransaction.Commit(); }
    /// The objects that were handed out can no longer be used.
    void Rollback();

    /// Null, with the last error text set, for a class that is not kept.
    RecordObject* Create(int classNo);
    AW::ARoObject* Load(int classNo, const Condition& condition);
    /// False, with the last error text set, when the database refuses.
    bool Save(const std::shared_ptr<Record>& record, bool withParts);

    /// Null for null.
    AW::ARoObject* HandOut(const std::shared_ptr<Record>& record);
    AW::ARoObject* HandOutContainer(const std::shared_ptr<Record>& owner, const Reference& container);
    AW::CRoObjectDef* HandOutDefinition(RecordObject& object);

private:
    friend class RecordObject;

    /// The add-in's functions that are needed for every object.
    struct Exports {
        explicit Exports(const AddInModule& addIn);

        HostHandle (*NewRoObject)(void* database, int classNo);
        void* (*NewRecord)(HostHandle);
        void* (*NewContainer)(HostHandle);
        ProxyDeleter DelObject;
    };

    RecordObject& NewObject(const std::shared_ptr<Record>& record, const Reference* container);
    RecordObject* FindOwnObject(HostHandle handle) const;
    /// An object as its database lists it; the object is null once it has been used again or is gone.
    struct Listed {
        RecordObject* Object;
        HostHandle Handle;
        std::uint64_t Made;
    };

    /// Moves the object to the list of this generation.
    void Use(RecordObject& object);
    void List(RecordObject& object);
    void Unlist(const RecordObject& object) { ListOf(object.fLastUsed)[object.fPlace].Object = nullptr; }
    /// The list of the objects that were last used in that generation. Two lists serve, as no object outlives the
    /// generation after that of its last use: the list of the one before this one is that of the one after it.
    std::vector<Listed>& ListOf(unsigned generation) { return fObjects[generation % 2]; }
    /// Releases the objects that were last used in those generations, in the order in which they were made.
    void ReleaseObjects(std::initializer_list<unsigned> generations);

    Host& fHost;
    Exports fExports;
    RecordStore fStore;
    Transaction fTransaction;
    /// By the generation of their last use: this one, and the one before it.
    std::array<std::vector<Listed>, 2> fObjects;
    std::map<int, HostHandle> fDefinitions;
    unsigned fGeneration = 0;
    std::size_t fMadeInGeneration = 0;
    std::uint64_t fMadeInAll = 0;
};

/// The key that the add-in passes in place, as a condition.
Condition ConditionOf(int count, const UTL::CVariant* values, const int* fields);

} // namespace DevHost
