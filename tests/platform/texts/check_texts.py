"""Fails when the code uses a text key that a language lacks, when the languages' keys or formats differ, or when the
label of one user-defined field contains another: the export finds the fields by their labels."""

import re
import sys
from pathlib import Path

KEY_IN_CODE = re.compile(r'"((?:IDS|kIDS|kXS)_\w*[A-Za-z0-9])"')
SECTION_AND_KEY_IN_CODE = re.compile(r'"(ids_\w+)",\s*L?"(\w+)"')
USER_FIELD_LABEL = re.compile(r"IDS_FUserDef\d+")
CONVERSION = re.compile(r"%FILENAME%|%[12]\b|%[-+#0-9.lhI]*[a-zA-Z%]")
# The functions that look their keys up in one section: a key given to them must stand in that section.
SECTION_OF_FUNCTION = {
    "UiText": "ids_QUILLON",
    "DatabaseText": "ids_QUILLON",
    "SetCaptions": "ids_QUILLON",
    "UtilityText": "ids_AWU",
    "LibraryText": "ids_BTL",
    "SetCommonCaptions": "ids_HK",
}
CALL = re.compile(r"\b(" + "|".join(SECTION_OF_FUNCTION) + r")\(")


def read_texts(path, problems):
    texts, section = {}, ""
    for line in map(str.strip, path.read_text(encoding="utf-8").splitlines()):
        if line.startswith("["):
            section = line
        elif line and not line.startswith(";"):
            key, _, text = line.partition("=")
            if (section, key) in texts or not text:
                problems.append(f"{path.name}: {section} {key} is empty or stands twice")
            texts[section, key] = text
    return texts


def arguments_of(code, start):
    """The text between the parenthesis at `start` and the one that closes it."""
    depth = 0
    for end in range(start, len(code)):
        depth += {"(": 1, ")": -1}.get(code[end], 0)
        if depth == 0:
            return code[start + 1 : end]
    return code[start + 1 :]


def keys_in_sections(code):
    used = {f"[{section}] {key}" for section, key in SECTION_AND_KEY_IN_CODE.findall(code)}
    for call in CALL.finditer(code):
        arguments = arguments_of(code, call.end() - 1)
        if not SECTION_AND_KEY_IN_CODE.search(arguments):  # a section of its own is checked above
            used |= {f"[{SECTION_OF_FUNCTION[call[1]]}] {key}" for key in KEY_IN_CODE.findall(arguments)}
    return used


def main(root):
    problems, known = [], set()
    for german_file in root.glob("data/texts/*/*_de.ids"):
        german = read_texts(german_file, problems)
        english = read_texts(german_file.with_name(german_file.name.replace("_de.", "_en.")), problems)
        problems += [f"{section} {key} is in one language only" for section, key in german.keys() ^ english.keys()]
        for section, key in german.keys() & english.keys():
            known |= {key, f"{section} {key}"}
            if CONVERSION.findall(german[section, key]) != CONVERSION.findall(english[section, key]):
                problems.append(f"{section} {key} takes different arguments in the two languages")
        for texts in german, english:
            labels = [text for (_, key), text in texts.items() if USER_FIELD_LABEL.fullmatch(key)]
            problems += [f"The label {outer!r} contains {inner!r}" for outer in labels for inner in labels
                         if inner != outer and inner in outer]

    for source in [*root.glob("src/**/*.*"), *root.glob("devhost/**/*.*")]:
        code = source.read_text(encoding="utf-8", errors="replace")
        used = set(KEY_IN_CODE.findall(code))
        used |= keys_in_sections(code)
        problems += [f"{source.relative_to(root)}: {key} has no text" for key in used - known]
    return "\n".join(sorted(problems)) or None


sys.exit(main(Path(sys.argv[1])))
