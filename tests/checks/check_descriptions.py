#!/usr/bin/env python3
"""The package's description and the AppStream description name what the program does: repeat
rules, the chosen sound, desktop notifications, the command line, D-Bus and iCalendar, and not
only "daily or weekly"; each language of the AppStream description has every paragraph.

    check_descriptions.py SOURCE_DIR    exit status 0 when both say it all
"""
import pathlib
import re
import sys
from xml.etree import ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"

# What each description names, as a pattern of its English text.
TOPICS = {
    "repeat rules": r"chosen\s+weekdays.*months",
    "the chosen sound": r"sound\s+file",
    "desktop notifications": r"desktop\s+notification",
    "the command line": r"command\s+line",
    "D-Bus": r"D-Bus",
    "iCalendar": r"iCalendar",
}
OLD = r"daily\s+or\s+weekly"


def problems(name, text):
    for topic, pattern in TOPICS.items():
        if not re.search(pattern, text, re.S):
            yield "%s does not name %s" % (name, topic)
    if re.search(OLD, text):
        yield "%s still says \"daily or weekly\"" % name


def main():
    root = pathlib.Path(sys.argv[1])
    found = []
    packaging = (root / "Packaging.cmake").read_text(encoding="utf-8")
    m = re.search(r'set\(CPACK_PACKAGE_DESCRIPTION "(.*?)"\)', packaging, re.S)
    if not m:
        found.append("Packaging.cmake sets no CPACK_PACKAGE_DESCRIPTION")
    else:
        found.extend(problems("the package's description", m.group(1)))
    metainfo = root / "resources" / "linux" / "belvarin.metainfo.xml.in"
    description = ElementTree.parse(metainfo).getroot().find("description")
    by_language = {}
    for p in description.iter("p"):
        by_language.setdefault(p.get(LANG, ""), []).append(" ".join((p.text or "").split()))
    english = by_language.pop("", [])
    found.extend(problems("the AppStream description", "\n".join(english)))
    for language, paragraphs in sorted(by_language.items()):
        if len(paragraphs) != len(english):
            found.append("the AppStream description has %d paragraphs in %s, %d in English" %
                         (len(paragraphs), language, len(english)))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
