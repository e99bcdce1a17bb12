#include "tempo_moves.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "resource.h"

namespace {

struct Ratio {
    const char* text;
    const char* name;
    // Exponents of 2 and 3, either sign: ×3/4 is -2 and 1, since 3 / 2^2 = 0.75.
    int twos;
    int threes;
};
// In the tempo box's translation context, where they were first.
// The signs have no key of their own: four of them share three digits.
constexpr Ratio kRatios[] = {
    {QT_TRANSLATE_NOOP("CTempoReadout", "&Double"), QT_TRANSLATE_NOOP("CTempoReadout", "Double"), 1, 0},
    {QT_TRANSLATE_NOOP("CTempoReadout", "&Halve"), QT_TRANSLATE_NOOP("CTempoReadout", "Halve"), -1, 0},
    {"×3/2", QT_TRANSLATE_NOOP("CTempoReadout", "Times three halves"), -1, 1},
    {"×2/3", QT_TRANSLATE_NOOP("CTempoReadout", "Times two thirds"), 1, -1},
    {"×4/3", QT_TRANSLATE_NOOP("CTempoReadout", "Times four thirds"), 2, -1},
    {"×3/4", QT_TRANSLATE_NOOP("CTempoReadout", "Times three quarters"), -2, 1},
};

struct Use {
    const char* text;
    const char* name;
    int fieldId;
};
constexpr Use kUses[] = {
    {QT_TRANSLATE_NOOP("CTempoReadout", "Use as &Original BPM"),
     QT_TRANSLATE_NOOP("CTempoReadout", "Use as Original BPM"), IDC_ORIGINAL_BPM},
    {QT_TRANSLATE_NOOP("CTempoReadout", "Use as &Target BPM"), QT_TRANSLATE_NOOP("CTempoReadout", "Use as Target BPM"),
     IDC_TARGET_BPM},
    {QT_TRANSLATE_NOOP("CTempoReadout", "Use for &Note / Measure"),
     QT_TRANSLATE_NOOP("CTempoReadout", "Use for Note / Measure"), IDC_NOTE_LENGTH_BPM},
};

QString Translated(const char* text) { return QCoreApplication::translate("CTempoReadout", text); }

// Exact as far as anyone presses: 3^33 still fits a double's mantissa.
double PowerOfThree(int n) {
    double power = 1.0;
    for (int i = 0; i < n; ++i) power *= 3.0;
    return power;
}

}  // namespace

QPushButton* CTempoMoves::MakeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(name);
    // A name that says more than the text shows; not one that only lacks
    // its mnemonic, written "&Double" or, in a language written without
    // Latin letters, "倍(&D)". No text here holds an ampersand of its own.
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    if (QString(text).remove(bracketed).remove(u'&') != name) button->setToolTip(name);
    button->setAutoDefault(false);  // Enter belongs to the window, whatever has the focus
    return button;
}

CTempoMoves::CTempoMoves(UseTempo use, std::function<std::string()> shown, std::function<void()> moved, QWidget* parent)
    : QWidget(parent), m_use(std::move(use)), m_shown(std::move(shown)), m_moved(std::move(moved)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* ratios = new QHBoxLayout;
    for (const Ratio& ratio : kRatios) {
        // A ratio's sign has no translation and shows as written; its name has one.
        QPushButton* button = MakeButton(Translated(ratio.text), Translated(ratio.name), this);
        connect(button, &QPushButton::clicked, this, [this, &ratio] {
            m_twos += ratio.twos;
            m_threes += ratio.threes;
            m_moved();
        });
        ratios->addWidget(button);
    }
    layout->addLayout(ratios);

    auto* uses = new QHBoxLayout;
    for (const Use& field : kUses) {
        QPushButton* button = MakeButton(Translated(field.text), Translated(field.name), this);
        connect(button, &QPushButton::clicked, this, [this, &field] { m_use(field.fieldId, m_shown()); });
        if (!m_firstUse) m_firstUse = button;
        uses->addWidget(button);
    }
    layout->addLayout(uses);
}

double CTempoMoves::Held(double bpm) const {
    // Dividing for a negative count avoids an inexact factor of 1/3. With 120 and ×3/2 pressed,
    // 120 * 3 = 360, then halved is 180.
    const double threes = m_threes >= 0 ? bpm * PowerOfThree(m_threes) : bpm / PowerOfThree(-m_threes);
    return std::ldexp(threes, m_twos);
}

// Does not call m_moved; the caller refreshes what it shows.
void CTempoMoves::Reset() {
    m_twos = 0;
    m_threes = 0;
}

void CTempoMoves::FocusFirstUse() { m_firstUse->setFocus(); }
