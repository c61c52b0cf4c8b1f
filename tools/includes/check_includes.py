#!/usr/bin/env python3
"""Refuses an include that reaches across the layers, however it is spelled.

The layers build on the ones below them only: src/domain and src/core (one library) on Qt Core,
src/data on those and Qt Gui, Network and D-Bus, src/ui on all of that and the widget modules,
src/app on everything. src/ui/common/private holds what only the shared views use: nothing
outside src/ui/common and tests/ includes from it.

The include paths of the build already keep most spellings out, but a path relative to the
including file ("../ui/...") or one through a folder every compiler searches
(<qt6/QtWidgets/QWidget>) would still compile. So an include is judged by every file it could
name: relative to the including file, to the repository, to src/ and to the folders of Qt's
headers. A file it reaches in a layer above, a Qt module the layer does not link, or the private
folder from outside is refused.

Usage: check_includes.py [repository] [--qt-headers DIR]; prints each refusal and exits 1 on any.
"""
import argparse
import functools
import glob
import os
import pathlib
import re
import subprocess
import sys

SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inc", ".inl", ".ipp"}

# A layer's folders, the folders of the layers it builds on, and the Qt modules it links (None:
# any). A file in src/ outside these folders (src/main.cpp) builds on everything.
LAYERS = [
    ("domain", ("src/domain", "src/core"), ("src/domain", "src/core"), {"QtCore"}),
    ("data", ("src/data",), ("src/data", "src/domain", "src/core"), {"QtCore", "QtGui", "QtNetwork", "QtDBus"}),
    ("ui", ("src/ui",), ("src/ui", "src/data", "src/domain", "src/core"), None),
]
PRIVATE = "src/ui/common/private"
PRIVATE_USERS = ("src/ui/common", "tests")

# "#", then "include" (or GCC's include_next and import), then the name between <> or "".
# Anything else after the directive is a computed include, which no reader can judge.
DIRECTIVE = re.compile(r"^[ \t]*#[ \t]*(include_next|include|import)\b[ \t]*(.*)$", re.MULTILINE)
NAME = re.compile(r'^(?:<([^>\n]+)>|"([^"\n]+)")')


TOKENS = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.DOTALL)


def strip_comments(text):
    """The text as the preprocessor reads its directives: lines joined where they end in a
    backslash, each comment one space, string and character literals kept as they are."""
    text = re.sub(r"\\\r?\n", "", text)
    return TOKENS.sub(lambda m: m.group(0) if m.group(0)[0] in "\"'" else " " + "\n" * m.group(0).count("\n"), text)


def includes(text):
    """(line, spelled name or None for a computed include, is_quoted) for each directive."""
    clean = strip_comments(text)
    for match in DIRECTIVE.finditer(clean):
        line = clean.count("\n", 0, match.start()) + 1
        name = NAME.match(match.group(2))
        if not name:
            yield line, None, False
        else:
            yield line, name.group(1) or name.group(2), name.group(2) is not None


def find_qt_headers():
    """The folder of Qt's module folders (QtCore, QtWidgets, ...)."""
    try:
        found = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], capture_output=True, text=True,
                               check=False).stdout.strip()
    except OSError:
        found = ""
    candidates = [found] if found else []
    candidates += sorted(glob.glob("/usr/include/*/qt6")) + ["/usr/include/qt6"]
    for folder in candidates:
        if os.path.isdir(os.path.join(folder, "QtCore")):
            return pathlib.Path(folder).resolve()
    return None


class Checker:
    def __init__(self, repo, qt_headers):
        self.repo = pathlib.Path(repo).resolve()
        self.qt = pathlib.Path(qt_headers).resolve() if qt_headers else None
        roots = [self.repo, self.repo / "src"]
        if self.qt:
            roots.append(self.qt)
            roots += sorted(p for p in self.qt.iterdir() if p.is_dir())
            # The folders above Qt's (/usr/include/x86_64-linux-gnu, /usr/include) are searched by
            # every compiler, so <qt6/QtWidgets/...> reaches Qt from anywhere.
            roots += [self.qt.parent, self.qt.parent.parent]
        self.roots = roots

    def reached(self, source, name, quoted):
        """Every existing file the name could stand for, resolved through links."""
        beside = [source.parent / name] if quoted else []
        return [p.resolve() for p in beside if p.is_file()] + self.reached_from_roots(name)

    @functools.lru_cache(maxsize=None)
    def reached_from_roots(self, name):
        return [(root / name).resolve() for root in self.roots if (root / name).is_file()]

    def place(self, path):
        """('repo', relative path) or ('qt', module) or None for any other file."""
        try:
            return "repo", path.relative_to(self.repo).as_posix()
        except ValueError:
            pass
        if self.qt:
            try:
                return "qt", path.relative_to(self.qt).parts[0]
            except ValueError:
                pass
        return None

    def refusal(self, source_rel, target):
        """Why source_rel may not include target (a place), or None."""
        kind, where = target
        if kind == "repo" and under(where, PRIVATE) and not any(under(source_rel, u) for u in PRIVATE_USERS):
            return f"{where} is private to src/ui/common; include the view from its kind's folder"
        for layer, own, allowed, qt_modules in LAYERS:
            if not any(under(source_rel, folder) for folder in own):
                continue
            if kind == "repo" and under(where, "src") and not any(under(where, folder) for folder in allowed):
                return f"{where} is outside what the {layer} layer builds on ({', '.join(allowed)})"
            if kind == "qt" and qt_modules is not None and where not in qt_modules:
                return f"{where} is not linked by the {layer} layer ({', '.join(sorted(qt_modules))} only)"
        return None

    def check_file(self, source):
        source = pathlib.Path(source)
        source_rel = source.resolve().relative_to(self.repo).as_posix()
        problems = []
        for line, name, quoted in includes(source.read_text(encoding="utf-8", errors="replace")):
            if name is None:
                if under(source_rel, "src"):
                    problems.append(f"{source_rel}:{line}: an include through a macro; name the file")
                continue
            for target in filter(None, map(self.place, self.reached(source, name, quoted))):
                why = self.refusal(source_rel, target)
                if why:
                    problems.append(f"{source_rel}:{line}: {name}: {why}")
                    break
        return problems

    def check_tree(self):
        problems = []
        for path in sorted(self.tracked_sources()):
            problems += self.check_file(path)
        return problems

    def tracked_sources(self):
        listed = subprocess.run(["git", "-C", str(self.repo), "ls-files", "-z", "--cached", "--others", "--exclude-standard"], capture_output=True, check=False)
        if listed.returncode == 0:
            names = [n for n in listed.stdout.decode().split("\0") if n]
        else:
            names = [p.relative_to(self.repo).as_posix() for p in self.repo.rglob("*") if p.is_file()]
        for name in names:
            path = self.repo / name
            if path.suffix in SOURCE_SUFFIXES and not name.startswith("build") and path.is_file():
                yield path


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("repo", nargs="?", default=pathlib.Path(__file__).resolve().parents[2])
    parser.add_argument("--qt-headers", default=None)
    args = parser.parse_args(argv)
    qt = args.qt_headers or find_qt_headers()
    if qt is None:
        print("check_includes: Qt's headers not found; pass --qt-headers", file=sys.stderr)
        return 2
    problems = Checker(args.repo, qt).check_tree()
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
