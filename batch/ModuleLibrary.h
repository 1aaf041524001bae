#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLibrary;

// Loads the module `name` (the sheet, the model) from beside the program in
// the build; in an installed tree, relative to the program (a moved tree),
// then where it was installed. The first that loads and whose entry points
// `resolve` finds is kept; false otherwise, with what went wrong at each
// place in `tried`.
bool loadModule(const QString& name, const std::function<bool(QLibrary&)>& resolve,
                QStringList* tried);
