#pragma once

#include <QDialog>

#include <memory>

// The floor Tavorin's window is measured against: a plain QDialog holding
// the same kinds and number of Qt controls at the same places, with the
// same menu bar, and nothing connected.
std::unique_ptr<QDialog> MakeBareDialog();
