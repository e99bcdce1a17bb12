/*
 * Turns the beats of an analysed file into a tempo curve on screen and a tempo map on disk. The
 * panel's constructor sends the beats two ways: CTempoPlot gets their times, and TrackOf makes the
 * beat track that the panel keeps for saving. The plot works out its points, extremes, median and
 * steadiness once, while it is built; painting and Summary only read them. Saving runs from the
 * button through OnSave, which settles the path, to SaveTo, which picks the format from that path
 * and writes.
 */
#include "tempo_map_panel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "tempo_map.h"

namespace {

// A tempo whose range is within this share of its median is steady.
constexpr double kSteadyShare = 0.02;
// The plot's size in text lines and average character widths.
constexpr int kPlotLines = 4;
constexpr int kPlotChars = 36;

// Nearest rank, with no interpolation: the median of four values takes index lround(1.5) = 2, the
// third smallest. Takes its own copy because nth_element reorders it. `values` must not be empty,
// or size() - 1 wraps around.
double Quantile(std::vector<double> values, double q) {
    const auto at = static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// The beats as the tempo map writes them: a beat is a downbeat when the
// analyser named its time among the downbeats, and the bar's length is the
// count of beats from the first downbeat to the second.
SBeatTrack TrackOf(const DetectedTempo& tempo) {
    SBeatTrack track;
    // Only moves forward, so one pass serves both lists; this needs beats and downbeats in rising
    // order.
    std::size_t next = 0;
    std::vector<std::size_t> downbeats;
    for (std::size_t i = 0; i < tempo.beats.size(); ++i) {
        const double t = tempo.beats[i];
        while (next < tempo.downbeats.size() && tempo.downbeats[next] < t - 5e-4) ++next;
        // Times match within half a millisecond: a downbeat at 10.0004 marks the beat at 10.0000,
        // one at 10.0006 does not.
        const bool downbeat = next < tempo.downbeats.size() && std::fabs(tempo.downbeats[next] - t) <= 5e-4;
        if (downbeat) downbeats.push_back(i);
        track.vecBeats.push_back({t, downbeat});
    }
    // Downbeats at beats 1 and 5 give a bar of 4, whatever comes before the first. With fewer than
    // two the bar's length is unknown, so a lone downbeat mark is dropped too.
    if (downbeats.size() >= 2) {
        track.nBeatsPerBar = static_cast<int>(downbeats[1] - downbeats[0]);
    } else {
        for (SBeat& b : track.vecBeats) b.bDownbeat = false;
    }
    return track;
}

}  // namespace

CTempoPlot::CTempoPlot(const std::vector<double>& beats, QWidget* parent) : QLabel(parent) {
    std::vector<double> tempi;
    // Beats 0.5 s apart give 120 BPM. The last beat has no next one, so n beats make n - 1 points.
    for (std::size_t i = 0; i + 1 < beats.size(); ++i) tempi.push_back(60.0 / (beats[i + 1] - beats[i]));
    for (std::size_t i = 0; i < tempi.size(); ++i) {
        // `hi` is exclusive. At the ends the window shrinks: the first point takes the median of
        // at most three tempi.
        const std::size_t lo = i >= 2 ? i - 2 : 0, hi = std::min(tempi.size(), i + 3);
        std::vector<double> around(tempi.begin() + static_cast<std::ptrdiff_t>(lo),
                                   tempi.begin() + static_cast<std::ptrdiff_t>(hi));
        m_vecPoints.emplace_back(beats[i], Quantile(std::move(around), 0.5));
    }
    std::vector<double> shown;
    for (const QPointF& p : m_vecPoints) shown.push_back(p.y());
    m_dLow = *std::min_element(shown.begin(), shown.end());
    m_dHigh = *std::max_element(shown.begin(), shown.end());
    // Gives `shown` away, so the extremes have to be taken before this.
    m_dMedian = Quantile(std::move(shown), 0.5);
    // Compares whole BPM, as the labels show them. At a median of 120 the limit is 2.4, so 119 to
    // 121 is steady and 118 to 121 is not; below 50 the floor of 1 BPM applies.
    m_bSteady =
        static_cast<double>(std::lround(m_dHigh) - std::lround(m_dLow)) <= std::max(1.0, kSteadyShare * m_dMedian);
    // Summary reads the fields set above, so this comes last.
    setAccessibleName(Summary());
}

QSize CTempoPlot::sizeHint() const {
    return {fontMetrics().averageCharWidth() * kPlotChars, fontMetrics().height() * kPlotLines};
}

QString CTempoPlot::Summary() const {
    const QString median = QString::number(std::lround(m_dMedian));
    if (m_bSteady) return tr("Tempo steady at %1 BPM").arg(median);
    const QString low = QString::number(std::lround(m_dLow)), high = QString::number(std::lround(m_dHigh));
    // The course: the mean of the last fifth of the beats against that of the first.
    const std::size_t fifth = std::max<std::size_t>(1, m_vecPoints.size() / 5);
    double first = 0.0, last = 0.0;
    for (std::size_t i = 0; i < fifth; ++i) {
        first += m_vecPoints[i].y();
        last += m_vecPoints[m_vecPoints.size() - 1 - i].y();
    }
    const double course = (last - first) / static_cast<double>(fifth);
    // The change must cover half the range to count as a direction: between 92 and 104, first and
    // last means of 93 and 102 differ by 9, at least 6, so rising.
    if (course >= 0.5 * (m_dHigh - m_dLow)) return tr("Tempo from %1 to %2 BPM, rising").arg(low, high);
    if (course <= -0.5 * (m_dHigh - m_dLow)) return tr("Tempo from %1 to %2 BPM, falling").arg(low, high);
    return tr("Tempo from %1 to %2 BPM, varying").arg(low, high);
}

void CTempoPlot::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The lowest and highest tempo at the left, the curve beside them.
    const QString low = QString::number(std::lround(m_dLow)), high = QString::number(std::lround(m_dHigh));
    const int labels = std::max(fontMetrics().horizontalAdvance(low), fontMetrics().horizontalAdvance(high)) + 6;
    const QRectF area = QRectF(rect()).adjusted(labels, 4, -4, -4);
    painter.setPen(palette().color(QPalette::Text));
    if (m_bSteady) {
        painter.drawText(QRectF(0, 0, labels - 3, height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(std::lround(m_dMedian)));
    } else {
        painter.drawText(QRectF(0, 2, labels - 3, area.top() + fontMetrics().height()), Qt::AlignRight | Qt::AlignTop,
                         high);
        painter.drawText(QRectF(0, area.bottom() - fontMetrics().height(), labels - 3, fontMetrics().height() + 2),
                         Qt::AlignRight | Qt::AlignBottom, low);
    }
    const double t0 = m_vecPoints.front().x(), t1 = m_vecPoints.back().x();
    // A steady tempo is drawn flat through the middle.
    const double span = m_bSteady ? 0.0 : m_dHigh - m_dLow;
    QPainterPath curve;
    for (std::size_t i = 0; i < m_vecPoints.size(); ++i) {
        // Placed by time, not by index. Two beats make a single point, where t1 equals t0 and the
        // division would be 0 / 0.
        const double x = area.left() + (t1 > t0 ? (m_vecPoints[i].x() - t0) / (t1 - t0) : 0.0) * area.width();
        // Level runs from 0 at the lowest tempo to 1 at the highest; it is subtracted from the
        // bottom because y grows downwards.
        const double level = span > 0 ? (m_vecPoints[i].y() - m_dLow) / span : 0.5;
        const QPointF point(x, area.bottom() - level * area.height());
        if (i == 0) {
            curve.moveTo(point);
        } else {
            curve.lineTo(point);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
    painter.drawPath(curve);
}

CTempoMapPanel::CTempoMapPanel(const DetectedTempo& tempo, QString audioPath, QWidget* parent)
    : QWidget(parent), m_track(TrackOf(tempo)), m_audioPath(std::move(audioPath)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CTempoPlot(tempo.beats, this));
    auto* save = new QPushButton(tr("Save Tempo &Map…"), this);
    save->setAccessibleName(tr("Save Tempo Map…"));
    // Keeps Enter for the default button of the dialog around the panel.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    layout->addWidget(save, 0, Qt::AlignLeft);
}

std::optional<QString> CTempoMapPanel::SaveTo(const QString& path) const {
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const std::string map = TempoMap(m_track, csv ? ETempoMapFormat::kCsv : ETempoMapFormat::kMidi);
    // Written whole or not at all: a map that fails halfway leaves the file as it was.
    QSaveFile file(path);
    // Stops at the first step that fails; only commit puts the new content in place of the old.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(map.data(), static_cast<qint64>(map.size())) != static_cast<qint64>(map.size()) || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

void CTempoMapPanel::OnSave() {
    const QString midi = tr("MIDI file (*.mid)"), csv = tr("CSV file (*.csv)");
    QString chosen = midi;
    // Beside the audio file, named after it.
    const QFileInfo audio(m_audioPath);
    // Only the last suffix goes: "song.v2.mp3" is offered as "song.v2.mid".
    const QString offered = audio.dir().filePath(audio.completeBaseName() + QStringLiteral(".mid"));
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save Tempo Map"), offered, midi + QStringLiteral(";;") + csv, &chosen);
    if (path.isEmpty()) return;
    const QString extension = chosen == csv ? QStringLiteral(".csv") : QStringLiteral(".mid");
    // A typed suffix wins over the chosen filter, since SaveTo goes by the name alone; "take"
    // under the CSV filter becomes "take.csv".
    if (QFileInfo(path).suffix().isEmpty()) path += extension;
    if (const std::optional<QString> reason = SaveTo(path)) {
        QMessageBox::warning(this, tr("Save Tempo Map"), tr("The tempo map could not be saved: %1").arg(*reason));
    }
}
