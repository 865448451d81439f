#!/usr/bin/env python3
"""Writes a pseudo-translation of a catalogue: every text wrapped as "[~ ... ~]" and made about a
third longer, so that a window shows at a glance which texts miss the catalogue and which controls
are too small for a longer language.

Usage: make_pseudo_catalogue.py CATALOGUE.ts OUTPUT.ts
"""
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    # The line breaks at either end stay where the program's output relies on them.
    core = text.strip("\n")
    head = text[: len(text) - len(text.lstrip("\n"))]
    tail = text[len(text.rstrip("\n")):]
    padding = "\u00b7" * max(0, len(core) // 3 - 6)
    return f"{head}[~ {core}{padding} ~]{tail}"


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.attrib.clear()
        text = pseudo(message.findtext("source") or "")
        forms = translation.findall("numerusform")
        if forms:
            # A text with a count: each of its plural forms.
            for form in forms:
                form.text = text
        else:
            translation.text = text
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
