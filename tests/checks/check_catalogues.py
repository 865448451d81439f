#!/usr/bin/env python3
"""Fails when a catalogue of translations/ is behind the sources or wrong in itself.

Usage: check_catalogues.py SOURCE_DIR LUPDATE

Each catalogue is read into a scratch copy by lupdate from ui/, desktop/ and app/, as a translator's update
would, so that a text added to the code without a translation shows as unfinished. Then every entry
must be finished and not obsolete, and its translation (each plural form of a count) must keep the
source's placeholders (%1, %2, %n) and its leading and trailing line breaks, which the program's
output relies on.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ("de", "fr", "es")
PLACEHOLDER = re.compile(r"%(?:\d|n)")


def problems_of(ts_file, name):
    for context in ET.parse(ts_file).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            # A text with a count has one form per plural form of the language.
            if message.get("numerus") == "yes" and translation is not None:
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [(translation.text or "") if translation is not None else ""]
            label = f"{name}: {where}: {source[:60]!r}"
            if kind in ("unfinished", "missing"):
                yield f"{label}: not translated"
            elif kind in ("obsolete", "vanished"):
                yield f"{label}: obsolete"
            elif not all(texts):
                yield f"{label}: empty translation"
            else:
                for number, text in enumerate(texts):
                    wanted = PLACEHOLDER.findall(source)
                    if number == 0 and len(texts) > 1 and "%n" not in text:
                        # The singular form may say the one in words ("Jeden Tag").
                        wanted = [p for p in wanted if p != "%n"]
                    if sorted(wanted) != sorted(PLACEHOLDER.findall(text)):
                        yield f"{label}: placeholders differ ({text[:60]!r})"
                    for edge, test in (("leading", str.startswith), ("trailing", str.endswith)):
                        if test(source, "\n") != test(text, "\n"):
                            yield f"{label}: {edge} line break differs"


def main():
    root, lupdate = pathlib.Path(sys.argv[1]), sys.argv[2]
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for language in LANGUAGES:
            name = f"belvarin_{language}.ts"
            original = root / "translations" / name
            if not original.is_file():
                found.append(f"{name}: missing")
                continue
            copy = pathlib.Path(scratch) / name
            shutil.copyfile(original, copy)
            # Without -no-obsolete: an entry whose source text left the code stays in the copy,
            # marked vanished, and is found below.
            subprocess.run([lupdate, "-silent", "-locations", "none",
                            str(root / "ui"), str(root / "desktop"), str(root / "app"), "-ts", str(copy)], check=True)
            found.extend(problems_of(copy, name))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
