import pathlib
import tempfile
import unittest

import check_includes

HERE = pathlib.Path(__file__).resolve().parent


class SmallTree:
    """A repository with one file in each layer and a Qt header folder beside it."""

    FILES = [
        "src/core/units.h",
        "src/domain/models/food.h",
        "src/data/store/store.h",
        "src/ui/theme/theme_schemes_generated.h",
        "src/ui/common/private/scrim.h",
        "src/ui/common/sheet_dialog/sheet.h",
        "src/ui/home/home_screen.cpp",
        "src/app/instance_lock.h",
        "tests/ui/common/scrim_test.cpp",
        "bench/ui_bench.cpp",
    ]
    QT = "include/x86_64-linux-gnu/qt6"
    QT_FILES = [
        "QtCore/QString",
        "QtGui/QColor",
        "QtGui/QtGui",
        "QtNetwork/QNetworkReply",
        "QtWidgets/QWidget",
        "QtWidgets/QPushButton",
        "QtWidgets/QtWidgets",
        "QtPrintSupport/QPrinter",
    ]

    def __init__(self, folder):
        self.root = pathlib.Path(folder) / "repo"
        qt = pathlib.Path(folder) / self.QT
        for path in [self.root / name for name in self.FILES] + [qt / name for name in self.QT_FILES]:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("#pragma once\n")
        self.checker = check_includes.Checker(self.root, qt)

    def problems(self, source, text):
        path = self.root / source
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return self.checker.check_file(path)


class IncludeCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = SmallTree(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_refuses_every_spelling_that_reaches_a_layer_above_or_a_module_not_linked(self):
        cases = [
            ("src/domain/models/food.cpp", "#include <QtWidgets/QWidget>"),
            ("src/domain/models/food.cpp", "#include <QtWidgets/QPushButton>"),
            ("src/domain/models/food.cpp", "#include <QWidget>"),
            ("src/domain/models/food.cpp", "#include <qt6/QtWidgets/QWidget>"),
            ("src/domain/models/food.cpp", "#include <QtGui/QColor>"),
            ("src/domain/models/food.cpp", "#include <QColor>"),
            ("src/domain/models/food.cpp", "#include <QtGui>"),
            ("src/domain/models/food.cpp", "#include <QNetworkReply>"),
            ("src/core/units.cpp", "#include <QtGui/QColor>"),
            ("src/domain/models/food.cpp", '#include "data/store/store.h"'),
            ("src/domain/models/food.cpp", '#include "../../data/store/store.h"'),
            ("src/domain/models/food.cpp", '#include "ui/theme/theme_schemes_generated.h"'),
            ("src/data/store/store.cpp", "#include <QtWidgets/QWidget>"),
            ("src/data/store/store.cpp", "#include <QtWidgets/QPushButton>"),
            ("src/data/store/store.cpp", "#include <QWidget>"),
            ("src/data/store/store.cpp", "#include <QtWidgets>"),
            ("src/data/store/store.cpp", "#include <x86_64-linux-gnu/qt6/QtWidgets/QWidget>"),
            ("src/data/store/store.cpp", "#include <QPrinter>"),
            ("src/data/store/store.cpp", '#include "ui/theme/theme_schemes_generated.h"'),
            ("src/data/store/store.cpp", '#include "../../ui/theme/theme_schemes_generated.h"'),
            ("src/data/store/store.cpp", '#include "src/ui/theme/theme_schemes_generated.h"'),
            ("src/data/store/store.cpp", '#include "./../../ui//theme/theme_schemes_generated.h"'),
            ("src/data/store/store.cpp", '#include "app/instance_lock.h"'),
            ("src/data/store/store.cpp", '#include "../../app/instance_lock.h"'),
            ("src/ui/home/home_screen.cpp", '#include "app/instance_lock.h"'),
            # Spellings of the directive itself that the compiler reads as an include.
            ("src/data/store/store.cpp", "  #  include <QWidget>"),
            ("src/data/store/store.cpp", "#/* a comment */include <QWidget>"),
            ("src/data/store/store.cpp", "#include \\\n<QWidget>"),
            ("src/data/store/store.cpp", "#include_next <QWidget>"),
            ("src/data/store/store.cpp", "#import <QWidget>"),
            ("src/data/store/store.cpp", "#define WIDGET <QWidget>\n#include WIDGET"),
        ]
        for source, text in cases:
            with self.subTest(source=source, text=text):
                self.assertEqual(len(self.tree.problems(source, text)), 1)

    def test_refuses_every_spelling_that_reaches_the_private_folder_from_outside(self):
        cases = [
            ("src/ui/home/home_screen.cpp", '#include "ui/common/private/scrim.h"'),
            ("src/ui/home/home_screen.cpp", '#include "../common/private/scrim.h"'),
            ("src/ui/home/home_screen.cpp", '#include "src/ui/common/private/scrim.h"'),
            ("src/ui/home/home_screen.cpp", '#include "../home/../common/private/scrim.h"'),
            ("src/ui/home/home_screen.cpp", "#include <ui/common/private/scrim.h>"),
            ("src/ui/home/home_screen.cpp", '#include "../common/private//scrim.h"'),
            ("src/app/instance_lock.cpp", '#include "ui/common/private/scrim.h"'),
            ("bench/ui_bench.cpp", '#include "../src/ui/common/private/scrim.h"'),
            ("tools/screens/screen_list.cpp", '#include "ui/common/private/scrim.h"'),
        ]
        for source, text in cases:
            with self.subTest(source=source, text=text):
                self.assertEqual(len(self.tree.problems(source, text)), 1)

    def test_lets_each_layer_include_its_own_and_the_layers_below(self):
        cases = [
            ("src/domain/models/food.cpp", "#include <QString>\n#include <QtCore/QString>\n#include <vector>"),
            ("src/domain/models/food.cpp", '#include "core/units.h"\n#include "food.h"'),
            ("src/data/store/store.cpp", '#include "domain/models/food.h"\n#include "store.h"'),
            ("src/data/store/store.cpp", "#include <QColor>\n#include <QtGui/QColor>\n#include <QNetworkReply>"),
            ("src/data/store/store.cpp", "// #include <QWidget>\n/* #include \"ui/theme/x.h\" */"),
            ("src/data/store/store.cpp", 'const char* text = "#include <QWidget>";'),
            ("src/ui/home/home_screen.cpp", '#include "data/store/store.h"\n#include <QWidget>\n#include <QPrinter>'),
            ("src/ui/home/home_screen.cpp", '#include "ui/common/sheet_dialog/sheet.h"'),
            ("src/ui/common/sheet_dialog/sheet.cpp", '#include "ui/common/private/scrim.h"'),
            ("src/ui/common/sheet_dialog/sheet.cpp", '#include "../private/scrim.h"'),
            ("tests/ui/common/scrim_test.cpp", '#include "ui/common/private/scrim.h"\n#include "app/instance_lock.h"'),
            ("src/main.cpp", '#include "app/instance_lock.h"'),
        ]
        for source, text in cases:
            with self.subTest(source=source, text=text):
                self.assertEqual(self.tree.problems(source, text), [])

    @unittest.skipIf(check_includes.find_qt_headers() is None, "Qt's headers are not installed")
    def test_the_repository_keeps_its_layers(self):
        checker = check_includes.Checker(HERE.parents[1], check_includes.find_qt_headers())
        self.assertEqual(checker.check_tree(), [])


if __name__ == "__main__":
    unittest.main()
