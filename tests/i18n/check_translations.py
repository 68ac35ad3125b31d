#!/usr/bin/env python3
"""Checks that translation sources are complete and sound.

Usage: check_translations.py FILE.ts...

Every message must have a finished, non-empty translation that keeps the
source's placeholders (%1, %2, %n, %L1), its access key marker (one "&"
before a letter, or none when the source has none) and its line breaks and
HTML tags. A message the code no longer has must not linger. Prints one
line per fault and exits 1 when there is any.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")
# "&&" shows a single "&"; any other "&" marks the access key that follows.
ACCESS_KEY = re.compile(r"&(?!&)(.)")
TAG = re.compile(r"</?(?:a|b|i|u|br|p|qt|nobr|tt|code|ul|ol|li|table|tr|td|span|div)\b[^>]*>")


def access_keys(text):
    return ACCESS_KEY.findall(text.replace("&&", ""))


def faults_of_message(context, message):
    source = message.findtext("source") or ""
    where = f"{context} | {source!r}"
    translation = message.find("translation")
    if translation is None:
        return [f"{where}: no translation"]
    kind = translation.get("type")
    if kind in ("vanished", "obsolete"):
        return [f"{where}: no longer in the code (run tools/update-translations.sh)"]
    if kind == "unfinished":
        return [f"{where}: unfinished"]
    forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
    faults = []
    for text in forms:
        if not text.strip():
            faults.append(f"{where}: empty translation")
            continue
        if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
            faults.append(f"{where}: placeholders differ in {text!r}")
        if len(access_keys(source)) != len(access_keys(text)):
            faults.append(f"{where}: access key marker differs in {text!r}")
        if source.count("\n") != text.count("\n"):
            faults.append(f"{where}: line breaks differ in {text!r}")
        if sorted(TAG.findall(source)) != sorted(TAG.findall(text)):
            faults.append(f"{where}: HTML tags differ in {text!r}")
    return faults


def faults_of_file(path):
    faults = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            faults.extend(f"{path}: {fault}" for fault in faults_of_message(name, message))
    return faults


def main(paths):
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    faults = [fault for path in paths for fault in faults_of_file(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
