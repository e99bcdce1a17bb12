#pragma once

// The tempo over time of a file whose beats the analyser gave: a small plot
// of it, flat for a steady file and the curve of one that drifts, between
// its lowest and highest tempo, which a screen reader reads as a summary
// ("Tempo from 92 to 104 BPM, rising"); and Save Tempo Map…, which writes
// the beats as a MIDI file a DAW imports, or as CSV.

#include <QCoreApplication>
#include <QLabel>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "beat_tracker.h"
#include "tempo_analysis.h"

class QPaintEvent;

// A label, so that assistive technology takes its name for the text it shows.
class CTempoPlot : public QLabel {
    Q_DECLARE_TR_FUNCTIONS(CTempoPlot)

public:
    // `beats`: in seconds, rising; at least two.
    explicit CTempoPlot(const std::vector<double>& beats, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The tempo's range and its course, also the plot's accessible name.
    QString Summary() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // (seconds, BPM) at each beat, the tempo to the next beat taken as the
    // median of five around it, so that one beat tracked early does not
    // show as a spike.
    std::vector<QPointF> m_vecPoints;
    // The lowest, highest and median tempo shown.
    double m_dLow = 0.0, m_dHigh = 0.0, m_dMedian = 0.0;
    bool m_bSteady = false;
};

class CTempoMapPanel : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CTempoMapPanel)

public:
    // `tempo` holds two beats or more; `audioPath` is the audio file's,
    // beside which the map is offered, named after it.
    CTempoMapPanel(const DetectedTempo& tempo, QString audioPath, QWidget* parent = nullptr);

    // Writes the map to `path`: a Standard MIDI File, or CSV for a name
    // ending in .csv. The reason, when it cannot be written.
    std::optional<QString> SaveTo(const QString& path) const;

private:
    void OnSave();

    SBeatTrack m_track;
    QString m_audioPath;
};
