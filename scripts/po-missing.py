#!/usr/bin/env python3
"""Lists the resource strings that a translation file does not translate.

Usage: scripts/po-missing.py [file.po ...]
Without arguments every file of data/language is checked. A kavrino.<code>.po file must
translate the program's texts, a lclstrconsts.<code>.po file the widget layer's. For each
missing or empty text an entry is printed, ready to be translated and added to the file.
The exit status is 1 when something is missing.
"""
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ENTRY = re.compile(r'KAVRINO_RESOURCE_STRING\((\w+), (\w+), "((?:[^"\\]|\\.)*)"\)')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def resource_strings():
    with open(os.path.join(ROOT, "model", "resource_strings.inc"), encoding="utf-8") as f:
        for group, name, english in ENTRY.findall(f.read()):
            yield group.lower() + "." + name, unescape(english)


def translated_keys(path):
    """The keys (msgctxt and "#:" references) of the entries with a non-empty msgstr."""
    keys, current, field, texts = set(), set(), None, {}

    def finish():
        if texts.get("msgstr") and "fuzzy" not in texts.get("flags", ""):
            keys.update(current)

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#:") or line.startswith("msgctxt") or not line:
                if "msgstr" in texts:
                    finish()
                    current, texts = set(), {}
            if line.startswith("#:"):
                current.update(line[2:].split())
            elif line.startswith("#,"):
                texts["flags"] = line
            elif line.startswith("#"):
                continue
            elif line.startswith('"') and field:
                texts[field] += unescape(line[1:-1])
            elif line:
                field, _, value = line.partition(" ")
                texts[field] = unescape(value.strip()[1:-1])
                if field == "msgctxt":
                    current.add(texts[field])
    finish()
    return {key.lower() for key in keys}


def main(paths):
    paths = paths or sorted(glob.glob(os.path.join(ROOT, "data", "language", "*.po")))
    strings = list(resource_strings())
    missing_any = False
    for path in paths:
        widget_layer = os.path.basename(path).startswith("lclstrconsts.")
        have = translated_keys(path)
        for key, english in strings:
            if key.startswith("lclstrconsts.") != widget_layer or key in have:
                continue
            if not missing_any:
                print("# Resource strings without a translation:")
            missing_any = True
            print(f"\n# missing in {os.path.relpath(path, ROOT)}")
            print(f"#: {key}\nmsgctxt {quote(key)}\nmsgid {quote(english)}\nmsgstr \"\"")
    return 1 if missing_any else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
