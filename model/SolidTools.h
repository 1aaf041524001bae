#pragma once

#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <string>

// The one solid of a boolean result; throws std::runtime_error naming `what`
// when the operation failed or left other than one solid.
TopoDS_Shape OnlySolid(const TopoDS_Shape& shape, const std::string& what);

// The volume of a shape, mm³.
double ShapeVolume(const TopoDS_Shape& shape);

// Booleans of many tools at once, run in parallel; throw on failure.
TopoDS_Shape CutAll(const TopoDS_Shape& object, const TopTools_ListOfShape& tools,
                    const std::string& what);
TopoDS_Shape FuseAll(const TopoDS_Shape& object, const TopTools_ListOfShape& tools,
                     const std::string& what);
// A fuse of solids that only touch along whole faces.
TopoDS_Shape GlueAll(const TopoDS_Shape& object, const TopTools_ListOfShape& tools,
                     const std::string& what);
TopoDS_Shape CommonWith(const TopTools_ListOfShape& objects, const TopoDS_Shape& tool,
                        const std::string& what);
