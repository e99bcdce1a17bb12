#pragma once

// The HTML manual made from the manual pages as the program is built.

class QString;

// Where it lies from the program's folder `programFolder`: in the build
// tree, else where it is installed; empty when neither holds it.
QString FindManual(const QString& programFolder);
