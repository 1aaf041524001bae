#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLibrary;

// What looking for a module found.
struct ModuleSearch {
    QStringList tried;    // what went wrong at each place, in the order searched
    bool present = false; // a file of the module's name lay at one of the places
};

// Where the modules (the sheet, the model) are looked for: the folder named by
// WORMDRIVE_MODULES if set, then relative to the program (the build keeps the
// installed tree's layout, and an installed tree may have been moved), then
// where they were installed.
QStringList moduleFolders();

// Loads the module `name` from the first of `folders` where it loads and
// `resolve` finds its entry points; false otherwise, with `search` saying why.
bool loadModule(const QString& name, const std::function<bool(QLibrary&)>& resolve,
                ModuleSearch* search, const QStringList& folders = moduleFolders());
