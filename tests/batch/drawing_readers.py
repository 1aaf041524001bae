#!/usr/bin/python3
"""The part drawings in the readers their users open them with.

Runs wormdrive-batch for the drawings of a complete design and checks:
- every DXF opens in ezdxf (recover, then audit without errors), is AutoCAD
  2000 in millimetres with its layers, and its texts give back every size of
  the design's geometry (the batch JSON's) that the drawing dimensions;
- LibreCAD renders every DXF to PDF (dxf2pdf, offscreen) without error;
- the PDF has one A3 landscape page per sheet, its fonts embedded, and
  pdftotext reads the same values back;
- the SVG is A3 wide per sheet, in millimetres;
- a design that stops has no drawing: exit 2 with a message;
- in English (--lang en) the DXF and the PDF hold the English texts and no
  Chinese character, and LibreCAD renders the English DXF too.
Usage: drawing_readers.py BATCH DATA_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import ezdxf
from ezdxf import recover

BATCH, DATA = sys.argv[1], sys.argv[2]
DESIGN = os.path.join(DATA, "batch", "closed_drive.design")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(*arguments, design=DESIGN):
    return subprocess.run([BATCH, *arguments, design], capture_output=True, timeout=120)


CHINESE = re.compile("[\u3400-\u9fff]")
# What the English sheets say besides the sizes, which stay as they are.
ENGLISH = ["Technical requirements", "Wheel", "Worm", "Mating worm", "Mating wheel",
           "Lead angle", "Right", "Sheet 1", "Sheets 1", "Worm drive design", "Worm type"]


class Size:
    """A dimension's value as a text states it: prefix, number (to three
    decimals; the JSON gives four), suffix."""

    def __init__(self, prefix, value, suffix=""):
        self.prefix, self.value, self.suffix = prefix, value, suffix

    def found_in(self, texts):
        for text in texts:
            if text.startswith(self.prefix) and text.endswith(self.suffix):
                number = text[len(self.prefix):len(text) - len(self.suffix)]
                try:
                    if abs(float(number) - self.value) <= 6e-4:
                        return True
                except ValueError:
                    pass
        return False

    def __repr__(self):
        return f"{self.prefix}{self.value}{self.suffix}"


def size(value, prefix="", suffix=""):
    return Size(prefix, value, suffix)


def found(value, texts):
    return value.found_in(texts) if isinstance(value, Size) else value in texts


geometry = json.loads(run("--format=json").stdout)["geometry"]
g = geometry
key = g["wheelKey"]

# What each sheet must state, from the design's geometry.
WHEEL = [
    size(g["de2"], "Ø"), size(g["da2"], "Ø"), size(g["d2"], "Ø"), size(g["b2"]),
    size(g["rg2"], "R"), size(g["wheelBore"], "Ø", "H7"),
    size(key["b"], "", "JS9"), size(g["wheelBore"] + key["t2"]),
    g["gammaText"], "WD-01", "WD-02", "蜗轮", "右旋", size(g["a"]), "20°",
]
WORM = [
    size(g["da1"], "Ø"), size(g["df1"], "Ø"), size(g["da1"] - 2 * g["ha1"], "Ø"), size(g["b1"]),
    size(g["wormShaft"], "Ø"), size(g["px"]), size(g["sx1"]), size(g["h1"]),
    size(g["pz"]), size(g["sn1"]), g["gammaText"], "ZA", "WD-01", "WD-02", "蜗杆",
]


def dxf_texts(path):
    doc, auditor = recover.readfile(path)
    check(not auditor.has_errors, f"{path}: ezdxf recover found errors {auditor.errors}")
    audit = doc.audit()
    check(not audit.has_errors, f"{path}: ezdxf audit found errors {audit.errors}")
    check(doc.dxfversion == "AC1015", f"{path}: version {doc.dxfversion}, expected AC1015")
    check(doc.header.get("$INSUNITS") == 4, f"{path}: $INSUNITS is not millimetres")
    layers = {layer.dxf.name for layer in doc.layers}
    for name in ("OUTLINE", "THIN", "CENTER", "HATCH", "DIMENSIONS", "TEXT", "FRAME"):
        check(name in layers, f"{path}: no layer {name}")
    check(doc.layers.get("CENTER").dxf.linetype == "CENTER", f"{path}: CENTER layer not chain")
    msp = doc.modelspace()
    texts = [t.plain_text() for t in msp.query("TEXT")]
    check(len(msp.query("SOLID")) > 10, f"{path}: dimension arrows missing")
    check(len(msp.query("LINE[layer=='HATCH']")) > 10, f"{path}: no section lines")
    return texts


def librecad_renders(path):
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "drawing.dxf")
        with open(path, "rb") as source, open(target, "wb") as copy:
            copy.write(source.read())
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        result = subprocess.run(["librecad", "dxf2pdf", "-a", target], cwd=folder, env=env,
                                capture_output=True, timeout=120)
        pdf = os.path.join(folder, "drawing.pdf")
        check(result.returncode == 0, f"{path}: LibreCAD exit {result.returncode}")
        check(os.path.exists(pdf) and os.path.getsize(pdf) > 1000,
              f"{path}: LibreCAD wrote no PDF: {result.stderr[-300:]!r}")
        if os.path.exists(pdf):
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
            check(info.returncode == 0, f"{path}: LibreCAD's PDF unreadable")


with tempfile.TemporaryDirectory() as work:
    for part, expected in (("wheel", WHEEL), ("worm", WORM), (None, WHEEL + WORM)):
        arguments = ["--format", "drawing-dxf"] + (["--part", part] if part else [])
        result = run(*arguments)
        check(result.returncode == 0, f"drawing-dxf {part}: exit {result.returncode}")
        path = os.path.join(work, f"{part or 'both'}.dxf")
        with open(path, "wb") as out:
            out.write(result.stdout)
        texts = dxf_texts(path)
        for value in expected:
            check(found(value, texts), f"{path}: no text {value!r}")
        librecad_renders(path)

    result = run("--format", "drawing-pdf")
    check(result.returncode == 0 and result.stdout.startswith(b"%PDF-"), "drawing-pdf failed")
    pdf = os.path.join(work, "both.pdf")
    with open(pdf, "wb") as out:
        out.write(result.stdout)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    check("Pages:           2" in info, "the PDF has not two pages")
    check("1191 x 842 pts (A3)" in info, "the PDF pages are not A3 landscape")
    fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout
    for line in fonts.splitlines()[2:]:
        check(line.split()[-5] == "yes", f"font not embedded: {line}")
    words = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True,
                           text=True).stdout.replace("⌀", "Ø").split()
    for value in WHEEL + WORM:
        check(found(value, words), f"the PDF text has no {value!r}")

    result = run("--format", "drawing-svg", "--part", "worm")
    check(result.returncode == 0, "drawing-svg failed")
    root = ElementTree.fromstring(result.stdout)
    check(root.get("width") == "420mm" and root.get("height") == "297mm",
          f"the SVG is {root.get('width')} × {root.get('height')}, not A3")
    both = ElementTree.fromstring(run("--format", "drawing-svg").stdout)
    check(both.get("width") == "860mm", f"two sheets side by side: width {both.get('width')}")

    # In English: the same sizes, the English texts, no Chinese left.
    english_sizes = [v for v in WHEEL + WORM if isinstance(v, Size) or not CHINESE.search(v)]
    result = run("--lang", "en", "--format", "drawing-dxf")
    check(result.returncode == 0, f"English drawing-dxf: exit {result.returncode}")
    path = os.path.join(work, "english.dxf")
    with open(path, "wb") as out:
        out.write(result.stdout)
    texts = dxf_texts(path)
    for value in english_sizes + ENGLISH:
        check(found(value, texts), f"{path}: no text {value!r}")
    check(not any(CHINESE.search(t) for t in texts),
          f"{path}: Chinese left: {[t for t in texts if CHINESE.search(t)]}")
    librecad_renders(path)
    result = run("--lang", "en", "--format", "drawing-pdf")
    check(result.returncode == 0 and result.stdout.startswith(b"%PDF-"), "English PDF failed")
    pdf = os.path.join(work, "english.pdf")
    with open(pdf, "wb") as out:
        out.write(result.stdout)
    text = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True,
                          text=True).stdout.replace("⌀", "Ø")
    check(not CHINESE.search(text), f"the English PDF has Chinese: {CHINESE.findall(text)[:10]}")
    for value in english_sizes:
        check(found(value, text.split()), f"the English PDF text has no {value!r}")
    for phrase in ENGLISH:
        check(phrase in text, f"the English PDF text has no {phrase!r}")
    title = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    check("Worm drive part drawings" in title, "the English PDF's title is not English")

    stopped_dir = os.path.join(DATA, "batch", "refused")
    stopped = os.path.join(stopped_dir, sorted(os.listdir(stopped_dir))[0])
    result = run("--format", "drawing-dxf", design=stopped)
    check(result.returncode == 2, f"a stopped design: exit {result.returncode}, expected 2")
    check(result.stdout == b"", "a stopped design wrote a drawing")
    check("无法绘制零件图" in result.stderr.decode(), "a stopped design: no message")

if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("all drawings read back")
