#include "foundation/core/default_messages.h"

namespace UTL {

XMsg::XMsg()
{
    Add(xsInternalError, "Ein interner Fehler ist aufgetreten.\nBitte wenden Sie sich an den Hersteller.\n");
    Add(xsIniFileReadOnly, "Die Ini-Datei \n'%s'\nist schreibgesch\xFCtzt.\n"
                           "Entfernen Sie bitte den Schreibschutz, damit die Daten gespeichert werden k\xF6nnen.");
}

const char* Ci18n::GetString(EXStrings id)
{
    static const XMsg messages;
    return messages.GetString(id);
}

} // namespace UTL
