/*
 * Wraps the kernel's boolean operations so that each either returns a result or throws
 * ModelFailure naming the caller's `what`, and integrates volumes. CutAll, FuseAll and GlueAll
 * each wrap their object in a one-element list and hand a configured operation to Run. Run makes
 * the run parallel, non-destructive and OBB-assisted, then passes the result through OnlySolid,
 * which demands exactly one solid. CommonWith sets up its own common without oriented boxes and
 * returns the kernel's raw shape, so a caller that needs one solid applies OnlySolid itself.
 */
#include "model/SolidTools.h"
#include "model/ModelFailure.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <stdexcept>

// Counts every solid under the shape and keeps the last one seen; an empty result counts 0 and
// throws just as a result with two solids does, with the count in the message.
TopoDS_Shape OnlySolid(const TopoDS_Shape& shape, const std::string& what) {
    TopoDS_Shape solid;
    int count = 0;
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
        solid = e.Current();
        ++count;
    }
    if (count != 1) {
        throw ModelFailure(WD_TR("core", "%1得到 %2 个实体，应为 1 个"),
                           {what, std::to_string(count)});
    }
    return solid;
}

double ShapeVolume(const TopoDS_Shape& shape) {
    // Integrated to a relative error of 10⁻⁴: the fixed Gauss rule falls short
    // on the wheel's flanks of one high-degree span across the face width.
    GProp_GProps props;
    // With an explicit tolerance the kernel refines its integration adaptively; the error estimate
    // it returns is not used here.
    BRepGProp::VolumeProperties(shape, props, 1e-4, Standard_True);
    return props.Mass();
}

namespace {

TopoDS_Shape Run(BRepAlgoAPI_BooleanOperation& operation, const TopTools_ListOfShape& objects,
                 const TopTools_ListOfShape& tools, const std::string& what) {
    operation.SetArguments(objects);
    operation.SetTools(tools);
    operation.SetRunParallel(Standard_True);
    operation.SetUseOBB(Standard_True);
    // Leaves the argument and tool shapes unmodified, so callers may reuse them, for instance the
    // same tool list across several operations.
    operation.SetNonDestructive(Standard_True);
    operation.Build();
    // Both checks are needed: an operation can report itself done while still carrying error
    // alerts.
    if (!operation.IsDone() || operation.HasErrors()) {
        throw ModelFailure(WD_TR("core", "%1的布尔运算失败"), {what});
    }
    return OnlySolid(operation.Shape(), what);
}

// Packs a single shape into the list form that SetArguments and SetTools take.
TopTools_ListOfShape One(const TopoDS_Shape& shape) {
    TopTools_ListOfShape list;
    list.Append(shape);
    return list;
}

} // namespace

TopoDS_Shape CutAll(const TopoDS_Shape& object, const TopTools_ListOfShape& tools,
                    const std::string& what) {
    BRepAlgoAPI_Cut cut;
    return Run(cut, One(object), tools, what);
}

TopoDS_Shape FuseAll(const TopoDS_Shape& object, const TopTools_ListOfShape& tools,
                     const std::string& what) {
    BRepAlgoAPI_Fuse fuse;
    return Run(fuse, One(object), tools, what);
}

TopoDS_Shape GlueAll(const TopoDS_Shape& object, const TopTools_ListOfShape& tools,
                     const std::string& what) {
    BRepAlgoAPI_Fuse fuse;
    // The glue option tells the fuse that the arguments touch rather than overlap, letting it skip
    // part of the intersection work; results are only as good as that premise.
    fuse.SetGlue(BOPAlgo_GlueShift);
    return Run(fuse, One(object), tools, what);
}

TopoDS_Shape CommonWith(const TopTools_ListOfShape& objects, const TopoDS_Shape& tool,
                        const std::string& what) {
    BRepAlgoAPI_Common common;
    common.SetArguments(objects);
    common.SetTools(One(tool));
    common.SetRunParallel(Standard_True);
    common.SetNonDestructive(Standard_True);
    common.Build();
    if (!common.IsDone() || common.HasErrors()) {
        throw ModelFailure(WD_TR("core", "%1的布尔运算失败"), {what});
    }
    // Unlike Run this does not check the solid count: the result may be a compound of several
    // solids, or empty.
    return common.Shape();
}
