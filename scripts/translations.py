#!/usr/bin/env python3
"""Keeps the translations in translations/*.ts in step with the editor's texts.

  translations.py add LANG --lupdate LUPDATE  starts translations/quorvel_LANG.ts, every text unfinished
  translations.py update --lupdate LUPDATE   collects the texts of the code into every .ts file
                                            (new texts arrive unfinished, for the translator)
  translations.py check  --lupdate LUPDATE   fails when a .ts file misses a text of the code,
                                            leaves one unfinished or holds one the code dropped

Both collect the same way: lupdate over the editor's sources (quorvel-map, in src/cli, stays
English), with QUORVEL_TR and QUORVEL_TRANSLATE_NOOP (src/text/ui_text.h) read as
QT_TRANSLATE_NOOP. The check works on copies and leaves the tree as it is.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ["src/shell", "src/mapfiles", "src/editing", "src/platform", "src/storage"]
OPTIONS = ["-I", str(ROOT / "src"), "-extensions", "cpp,h", "-locations", "none", "-no-ui-lines", "-silent",
           "-tr-function-alias", "QT_TRANSLATE_NOOP+=QUORVEL_TR,QT_TRANSLATE_NOOP+=QUORVEL_TRANSLATE_NOOP"]


def ts_files():
    return sorted((ROOT / "translations").glob("quorvel_*.ts"))


def collect(lupdate, ts_file):
    command = [lupdate, *OPTIONS, *[str(ROOT / s) for s in SOURCES], "-ts", str(ts_file)]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"lupdate failed on {ts_file}:\n{result.stdout}{result.stderr}")


def problems(ts_file):
    """The texts of the collected file that are not translated, or no longer in the code."""
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                found.append(f"no longer in the code: {name}: {source!r}")
            elif kind == "unfinished" or not (translation.text or "").strip():
                found.append(f"missing or unfinished: {name}: {source!r}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["add", "update", "check"])
    parser.add_argument("language", nargs="?", help="for add: the language code, e.g. fr or pt_BR")
    parser.add_argument("--lupdate", default="lupdate")
    args = parser.parse_args()
    if args.mode == "add":
        if not args.language or not all(c.isalnum() or c == "_" for c in args.language):
            sys.exit("add needs a language code such as fr or pt_BR")
        ts_file = ROOT / "translations" / f"quorvel_{args.language}.ts"
        if ts_file.exists():
            sys.exit(f"{ts_file} exists already")
        ts_file.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                           f'<TS version="2.1" language="{args.language}">\n</TS>\n', encoding="utf-8")
        collect(args.lupdate, ts_file)
        print(f"{ts_file.name}: {len(problems(ts_file))} texts to translate")
        return 0
    files = ts_files()
    if not files:
        sys.exit("no translations/quorvel_*.ts file")
    if args.mode == "update":
        for ts_file in files:
            collect(args.lupdate, ts_file)
            print(f"{ts_file.name}: {len(problems(ts_file))} texts to translate or drop")
        return 0
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for ts_file in files:
            copy = pathlib.Path(work) / ts_file.name
            shutil.copyfile(ts_file, copy)
            collect(args.lupdate, copy)
            for problem in problems(copy):
                print(f"{ts_file.relative_to(ROOT)}: {problem}")
                failed = True
    if failed:
        print("Run scripts/translations.py update, translate the unfinished texts (Qt Linguist or an editor) "
              "and remove the ones no longer in the code.")
        return 1
    print(f"{len(files)} translation file(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
