#pragma once

#include "platform/rtl/strings.h"

#include <span>

namespace AWU {

/// From the section "Support" of "Support.ini" in the add-in's folder.
UnicodeString SupportMailAddress();
UnicodeString MakerWebAddress();

/// Percent-encodes a field of a mail link, so that it can neither end nor add one.
UnicodeString EncodeMailText(const UnicodeString& text);

/// The add-in's caption without the company in front, as mails name it.
UnicodeString AddInNameForMail();

/// Packs those of the files that exist and can be read, each name once. False, and no archive, when there is none or
/// the archive cannot be created. An archive that cannot be finished is removed, and raises EInOutError.
bool WriteSupportArchive(const UnicodeString& path, std::span<const UnicodeString> sources);

/// The link that prepares the mail to the support, with the archive attached.
UnicodeString SupportMailLink(const UnicodeString& archivePath);

/// Puts the add-in's settings, log and data files into an archive on the desktop, and prepares a mail with it.
void OfferSupportFile();

} // namespace AWU
