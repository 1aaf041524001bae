#!/bin/sh
# The closed drive's model read by FreeCAD, as an engineer opens it: writes
# the STEP with the batch tool, imports it in FreeCAD under Xvfb, prints each
# solid's name, validity, volume and colour, and draws the pair for
# docs/screenshots/model-freecad.png. By hand only (FreeCAD is a large
# package): apt-get install freecad xvfb imagemagick; build the batch tool first.
#   tools/model/in-freecad.sh [build dir]
# FreeCAD 0.20's console (freecadcmd) crashes importing any STEP with more
# than one free shape, its own exports included, so the GUI runs under Xvfb.
set -e
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/batch/wormdrive-batch" --format model-step -o "$work/drive.step" \
    tests/data/batch/closed_drive.design
cat > "$work/open.py" <<PYTHON
import os, FreeCAD, FreeCADGui, ImportGui
out = open("$work/report.txt", "w")
try:
    # One object a solid, with its name, not one merged compound.
    FreeCAD.ParamGet("User parameter:BaseApp/Preferences/Mod/Import/hSTEP").SetBool(
        "ReadShapeCompoundMode", False)
    doc = FreeCAD.newDocument("drive")
    ImportGui.insert("$work/drive.step", doc.Name)
    count = 0
    for o in doc.Objects:
        if o.TypeId == "Part::Feature":
            for s in o.Shape.Solids:
                count += 1
                colour = tuple(round(c, 2) for c in o.ViewObject.ShapeColor[:3])
                out.write("%s: valid %s, volume %.0f mm3, %d faces, colour %s\n"
                          % (o.Label, s.isValid(), s.Volume, len(s.Faces), colour))
    out.write("solids: %d\n" % count)
    view = FreeCADGui.activeDocument().activeView()
    view.setViewDirection((-0.9, -1.6, -1.1))
    FreeCADGui.SendMsgToActiveView("ViewFit")
    view.saveImage("$work/drive.png", 1000, 750, "White")
except Exception as e:
    out.write("error: %r\n" % e)
out.close()
os._exit(0)
PYTHON
XDG_RUNTIME_DIR=$work QTWEBENGINE_DISABLE_SANDBOX=1 timeout 300 \
    xvfb-run -a -s "-screen 0 1400x1000x24 -noreset" freecad "$work/open.py" >"$work/freecad.log" 2>&1
cat "$work/report.txt"
convert "$work/drive.png" -trim -bordercolor white -border 20 -colors 128 \
    docs/screenshots/model-freecad.png
