#pragma once

#include <QIcon>

// Icon 128 in every size the resources hold.
QIcon LoadProgramIcon();
