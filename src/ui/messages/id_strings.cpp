/*
 * Looks up texts by number and passes them on to message boxes, dialogs, input prompts and
 * exceptions. The variants form layers: a _VA function collects its arguments and calls the _V
 * one, which formats the text and hands it to the plain display or throw call. Most of them start
 * from the virtual GetString(), so a derived class decides where the texts come from. The
 * comma-separated lists are read from the text service instead.
 */
#include "ui/messages/id_strings.h"

#include "platform/rtl/numbers.h"
#include "platform/texts/text_service.h"
#include "ui/messages/message_boxes.h"

namespace BTL {

// The function is pure virtual in the class, so a derived class has to override it, but may still
// call this body for an empty result.
UnicodeString AID_Strings::GetString(int)
{
    return {};
}

UnicodeString AID_Strings::GetStringDef(int id, const UnicodeString& def)
{
    const UnicodeString text = GetString(id);
    return text.IsEmpty() ? def : text;
}

UnicodeString AID_Strings::GetString_V(int id, va_list arguments)
{
    // The text found is itself the format, so its placeholders have to match the arguments in
    // number, order and type.
    return FormatTextV(GetString(id).c_str(), arguments);
}

UnicodeString AID_Strings::GetString_VA(int id, ...)
{
    VA_ARGUMENTS(arguments, id);
    return GetString_V(id, arguments);
}

UnicodeString AID_Strings::GetCommaText(int id)
{
    const UnicodeString text = I18N_Value(IntToStr(id));
    const bool bracketed = text.view().starts_with(L'[') && text.view().ends_with(L']');
    // Positions count from 1: "[a,b]" has 5 characters, and 3 of them from position 2 give "a,b".
    // A bracket on one side only is left in place.
    return bracketed ? text.SubString(2, text.Length() - 2) : text;
}

void AID_Strings::GetStrings(int id, TStrings* list)
{
    list->SetCommaText(GetCommaText(id));
}

void AID_Strings::GetStringsEx(int namesId, int valuesId, TStrings* list)
{
    list->Clear();
    TStringList names;
    TStringList values;
    GetStrings(namesId, &names);
    GetStrings(valuesId, &values);
    // The shorter list sets the length: three names with two values give two entries.
    for (int i = 0; i < std::min(names.GetCount(), values.GetCount()); ++i) {
        const std::intptr_t value = StrToIntDef(values.GetString(i).Trim(), 0);
        // The object slot carries a plain number. It must be cast back to an integer and never
        // dereferenced or freed as an object. A value that is not a number is stored as 0.
        list->AddObject(names.GetString(i), reinterpret_cast<TObject*>(value));
    }
}

int AID_Strings::MessageBoxW(const UnicodeString& text, int type)
{
    // Without the qualifier the member MessageBox1(), which takes a text number, would hide the
    // function meant here.
    return BTL::MessageBox1(text, type);
}

int AID_Strings::MessageBox1(int textId, int type)
{
    return MessageBoxW(GetString(textId), type);
}

int AID_Strings::MessageBox2(int textId, int captionId, int type)
{
    return MessageBox3(textId, GetString(captionId), type);
}

int AID_Strings::MessageBox3(int textId, const UnicodeString& caption, int type)
{
    return CMsgBoxExRep::MessageBox3(GetString(textId), caption, type);
}

int AID_Strings::MessageBox1_V(int textId, int type, va_list arguments)
{
    return MessageBoxW(GetString_V(textId, arguments), type);
}

int AID_Strings::MessageBox2_V(int textId, int captionId, int type, va_list arguments)
{
    // The arguments belong to the text alone; the caption is used unformatted.
    return MessageBox3_V(textId, GetString(captionId), type, arguments);
}

int AID_Strings::MessageBox3_V(int textId, const UnicodeString& caption, int type, va_list arguments)
{
    return CMsgBoxExRep::MessageBox3(GetString_V(textId, arguments), caption, type);
}

int AID_Strings::MessageBox1_VA(int textId, int type, ...)
{
    // The variable arguments start after the last named parameter, so this name has to follow a
    // change of the signature.
    VA_ARGUMENTS(arguments, type);
    return MessageBox1_V(textId, type, arguments);
}

int AID_Strings::MessageBox2_VA(int textId, int captionId, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox2_V(textId, captionId, type, arguments);
}

int AID_Strings::MessageBox3_VA(int textId, const UnicodeString& caption, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox3_V(textId, caption, type, arguments);
}

int AID_Strings::MessageDlg(int id, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext)
{
    // The qualifier avoids the member of the same name.
    return System::MessageDlg(GetString(id), dlgType, buttons, helpContext);
}

int AID_Strings::MessageDlg_V(int id, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext, va_list arguments)
{
    return System::MessageDlg(GetString_V(id, arguments), dlgType, buttons, helpContext);
}

int AID_Strings::MessageDlg_VA(int id, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext, ...)
{
    VA_ARGUMENTS(arguments, helpContext);
    return MessageDlg_V(id, dlgType, buttons, helpContext, arguments);
}

void AID_Strings::ThrowMessage(const UnicodeString& message, int helpContext)
{
    // The other three forms end here, so this is the one place that decides the type of the
    // exception.
    throw Exception(message, helpContext);
}

void AID_Strings::ThrowMessage(int id, int helpContext)
{
    // GetString() returns a string, which selects the overload above and not this one again.
    ThrowMessage(GetString(id), helpContext);
}

void AID_Strings::ThrowMessage_V(int id, int helpContext, va_list arguments)
{
    ThrowMessage(GetString_V(id, arguments), helpContext);
}

void AID_Strings::ThrowMessage_VA(int id, int helpContext, ...)
{
    VA_ARGUMENTS(arguments, helpContext);
    ThrowMessage_V(id, helpContext, arguments);
}

UnicodeString AID_Strings::InputBox(int captionId, int promptId, const UnicodeString& defaultText)
{
    return System::InputBox(GetString(captionId), GetString(promptId), defaultText);
}

UnicodeString AID_Strings::InputBox(int captionId, int promptId, int defaultId)
{
    // The default is looked up first, so the call goes to the overload with a string.
    return InputBox(captionId, promptId, GetString(defaultId));
}

bool AID_Strings::InputQuery(int captionId, int promptId, UnicodeString& value)
{
    // A separate variable keeps the caller's value out of the prompt, which would show it as the
    // initial input, and untouched on cancelling.
    UnicodeString entered;
    if (!System::InputQuery(GetString(captionId), GetString(promptId), entered))
        return false;
    value = entered;
    return true;
}

} // namespace BTL
