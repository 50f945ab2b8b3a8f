/*
 * Runs the operations on whole folders (delete, copy, move, set attributes, search) on a small
 * tree that is built afresh for each test. The checks look at what is left on disk as well as at
 * the result, because several operations carry on after a failure and report it at the end. Links
 * and a spare drive come from a helper beneath Wine that works on its own time, so the tests wait
 * until the files appear through them.
 */
#include "winservices/files/folder_operations.h"

#include "support/environment.h"
#include "support/printers.h"
#include "ui/progress/progress_dialog.h"
#include "winservices/beneath_wine.h"
#include "winservices/errors.h"
#include "winservices/files/folder_search.h"

using namespace BTL;

namespace {

struct FolderOperations : testing::Test {
    void SetUp() override
    {
        // One text file and one binary lie at the top and one text file two folders down, so the
        // tests can tell a folder's own files from nested ones. The content "new" tells them from
        // the "old" files written at destinations.
        for (const wchar_t* name : {L"a.txt", L"b.bin", L"sub\\deep\\z.txt"})
            temp.Write(L"tree\\" + UnicodeString(name), "new");
    }

    const TempFolder temp;
    // Built from temp, so it must stay declared after it: members are initialized in the order of
    // declaration.
    const UnicodeString tree = temp / L"tree";
};

TEST_F(FolderOperations, DeletingSparesWhatIsHiddenOrOnlyLinked)
{
    // Only the files directly in the folder are deleted: a.txt goes and z.txt stays, which leaves
    // two. A missing folder counts as success, since nothing is left to delete.
    EXPECT_TRUE(DeleteAllFiles(tree, L"*.txt") && DeleteAllFiles(temp / L"missing", L"*"));
    EXPECT_EQ(CountFiles(tree + L"\\", true), 2);
    EXPECT_TRUE(DeleteFolder(tree + L"\\sub"));

    const UnicodeString hidden = temp.Write(L"tree\\hidden\\kept.txt", "");
    FileSetAttr(ExtractFileDir(hidden), faHidden | faDirectory);
    const UnicodeString outside = temp.Write(L"outside\\kept.txt", "");
    ASSERT_TRUE(StartBeneathWine(L"link \"" + tree + L"\\link\" \"" + temp / L"outside\""));
    // The link is made by another program, so it may appear later than the call that asked for it.
    // Without the wait RemovePath could run before there is a link to spare.
    ASSERT_TRUE(Eventually([&] { return FileExists(tree + L"\\link\\kept.txt"); }));

    // The result is false because the hidden folder survives, yet b.bin has been deleted. A false
    // result therefore does not mean an untouched tree.
    EXPECT_FALSE(RemovePath(tree));
    EXPECT_FALSE(FileExists(tree + L"\\b.bin"));
    EXPECT_TRUE(FileExists(hidden));
    EXPECT_TRUE(FileExists(outside));
}

TEST_F(FolderOperations, CopyingGoesOnAfterAFailureAndReportsIt)
{
    temp.Write(L"copy\\b.bin", "old");
    temp.Write(L"copy\\other", "old");
    {
        // The open stream keeps a.txt from being overwritten until the block ends, after which the
        // same copy succeeds.
        const TFileStream locked(temp.Write(L"copy\\a.txt", "old"), fmOpenRead);
        CProgressDialog dialog;
        dialog.Prepare(10, false, false, L"Copy");
        EXPECT_FALSE(CopyPathExt(tree + L"\\", temp / L"copy\\", dialog.get()));
        // The position reaches 3 although a.txt failed, so the copy did not stop at it.
        EXPECT_EQ(dialog.getPosition(), 3);
    }
    // An existing file is overwritten, missing folders are made, and a file that the source does
    // not have is left alone.
    EXPECT_EQ(temp.Read(L"copy\\b.bin") + temp.Read(L"copy\\sub\\deep\\z.txt") + temp.Read(L"copy\\other"),
              "newnewold");
    EXPECT_TRUE(CopyPathProgressed(tree + L"\\", temp / L"copy\\", {}));
    EXPECT_EQ(temp.Read(L"copy\\a.txt"), "new");
    EXPECT_FALSE(CopyPath(temp / L"missing\\", temp / L"copy\\"));
}

TEST_F(FolderOperations, ATreeIsNotCopiedIntoItself)
{
    // The tree itself, a folder below it, another spelling in case, and a detour through .. with a
    // forward slash. A comparison of the raw texts would miss the last two.
    for (const wchar_t* destination : {L"tree\\", L"tree\\backup\\", L"TREE\\sub\\", L"other\\..\\tree/sub\\new\\"}) {
        EXPECT_FALSE(CopyPath(tree + L"\\", temp / destination)) << destination;
        // A copy into itself would add files to its own source, so the count must still be three
        // after each refusal.
        ASSERT_EQ(CountFiles(tree + L"\\", true), 3) << destination;
    }
    // "tree 2" begins with the name of the source but is not inside it, so a bare prefix test
    // would refuse it wrongly.
    EXPECT_TRUE(CopyPath(tree + L"\\", tree + L" 2\\"));
    // Copying upwards is allowed: the destination contains the source, not the other way round.
    EXPECT_TRUE(CopyPath(tree + L"\\sub\\deep\\", tree + L"\\"));
    EXPECT_EQ(temp.Read(L"tree 2\\a.txt") + temp.Read(L"tree\\z.txt"), "newnew");
}

TEST_F(FolderOperations, MovingFlattensFilesAndOverwritesNone)
{
    EXPECT_TRUE(MovePath(tree + L"\\", temp / L"new\\parent\\"));
    // The tree has just been moved away. A missing source and an empty destination both give -1,
    // even with true as the last argument.
    EXPECT_EQ(MoveFiles(tree, temp / L"flat", true), -1);
    EXPECT_EQ(MoveFiles(temp / L"new", L"", true), -1);
    // The result is the number of files moved. They all land directly in flat, whatever folder
    // they came from.
    EXPECT_EQ(MoveFiles(temp / L"new\\", temp / L"flat", true), 3);

    temp.Write(L"tree\\z.txt", "second");
    // z.txt already exists in flat. The last argument decides how that is reported: false returns
    // -2, true throws. In both cases the existing file keeps its content.
    EXPECT_EQ(MoveFiles(tree, temp / L"flat", false), -2);
    EXPECT_THROW(MoveFiles(tree, temp / L"flat", true), WIN::XLastError);
    EXPECT_EQ(temp.Read(L"flat\\z.txt"), "new");
}

TEST_F(FolderOperations, AttributesReachEveryFileWhichIsStillFound)
{
    // Kept for comparison at the end: the operations must leave the current folder as they found
    // it.
    const UnicodeString directory = ExpandFileName(L".");
    const UnicodeString deep = tree + L"\\sub\\deep";
    EXPECT_EQ(DirSetAttrOn(tree, faReadOnly | faHidden), 0);
    EXPECT_EQ(FileGetAttr(deep + L"\\z.txt") & (faReadOnly | faHidden), faReadOnly | faHidden);

    TStringList names;
    // The order in which files are found is not fixed, so sorting makes the comparison reliable.
    names.SetSorted(true);
    EXPECT_TRUE(GetFiles(tree, L"*", &names));
    EXPECT_EQ(names.GetCommaText(), L"a.txt,b.bin");
    UnicodeString found;
    // The search compares case exactly, although the file system would accept either spelling.
    // What it returns in found is the folder, without the file name.
    EXPECT_FALSE(SearchDirForFile(tree, L"Z.txt", found));
    EXPECT_TRUE(SearchDirForFile(tree, L"z.txt", found));
    EXPECT_EQ(found, deep);

    EXPECT_EQ(DirSetAttrOff(tree, faReadOnly), 0);
    EXPECT_EQ(FileGetAttr(deep + L"\\z.txt") & (faReadOnly | faHidden), faHidden);
    EXPECT_EQ(DirSetAttrOn(temp / L"missing", faHidden), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(ExpandFileName(L"."), directory);
}

TEST_F(FolderOperations, ASearchStepsItsDialogForEachLevelOfAFind)
{
    TStringList files;
    {
        CProgressDialog dialog;
        dialog.Prepare(10, false, false, L"Search");
        EXPECT_TRUE(SearchDirForFilesExt(tree, L"*.txt", &files, dialog.get()));
        EXPECT_EQ(dialog.getPosition(), 2);
    }
    EXPECT_TRUE(SearchDirForFilesProgressed(tree, L"*.bin", &files, {}));
    // The second search appends to the list, so the matches of the first are still in front.
    EXPECT_EQ(files.GetText(), tree + L"\\a.txt\r\n" + tree + L"\\sub\\deep\\z.txt\r\n" + tree + L"\\b.bin\r\n");
    EXPECT_FALSE(SearchDirForFilesProgressed(temp / L"missing", L"*", &files, L"Searching"));
}

TEST_F(FolderOperations, AnEmptyPathIsNotTheRootOfTheDrive)
{
    // On a drive of its own, so that a fault here can cost no more than the test's files.
    ASSERT_TRUE(StartBeneathWine(L"link T: \"" + tree + L"\""));
    ASSERT_TRUE(Eventually([] { return FileExists(L"T:\\b.bin"); }));
    // An empty path joined with a backslash would mean the root of the current drive, which is now
    // the test tree.
    ASSERT_TRUE(SetCurrentDirectoryW(L"T:\\"));
    EXPECT_FALSE(DeleteFolder({}));
    EXPECT_EQ(DirSetAttrOn({}, faHidden), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(CountFiles(tree + L"\\", true), 3);
    // The current folder is shared by the whole process, so later code would otherwise go on from
    // T:.
    SetCurrentDirectoryW(L"C:\\");
}

} // namespace
