#!/usr/bin/env python3
"""The layering check finds each kind of fault in a small tree made of them."""
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
EXPECTED = [
    'engine/model/reaches_up.h:2: engine/model includes engine/run, which is not below it ("engine/run/band_engine.h")',
    'platform/rtl/knows_a_report.h:2: platform includes the higher layer engine ("engine/model/report.h")',
    "platform/rtl/knows_a_report.h:4: platform names the higher-layer type TQRReport",
    "designer/files/uses_qt.cpp:1: Qt include <QWidget> outside platform/",
    "tests/platform/controls/shared_fixture.h:2: Qt include <QEvent> outside platform/",
    'tests/platform/controls/widget_test.cpp:2: platform includes the higher layer engine ("engine/model/report.h")',
    "engine/CMakeLists.txt:1: folian_engine links the higher layer's folian_designer",
]

result = subprocess.run([sys.executable, str(HERE / "check_layering.py"), str(HERE / "fixture")],
                        capture_output=True, text=True)
found = result.stdout.splitlines()
missing = [line for line in EXPECTED if line not in found]
unexpected = [line for line in found if line not in EXPECTED]
for line in missing:
    print("not reported:", line)
for line in unexpected:
    print("reported but not a fault:", line)
if result.returncode != 1:
    print("exit status", result.returncode, "instead of 1")
sys.exit(1 if missing or unexpected or result.returncode != 1 else 0)
