#include "form_fit.h"

#include <algorithm>
#include <cstddef>

namespace {

// Rectangles that share a line of pixels across or down.
bool Across(int top1, int bottom1, int top2, int bottom2) { return top1 <= bottom2 && top2 <= bottom1; }
bool SameRow(const QRect& a, const QRect& b) { return Across(a.top(), a.bottom(), b.top(), b.bottom()); }

class FormFitter {
public:
    FormFitter(std::vector<FormItem>& items, QSize spacing)
        : m_items(items), m_spacing(spacing), m_parent(items.size(), kClient), m_placed(items.size()) {
        for (const FormItem& item : items) m_template.push_back(item.rect);
        // Each control belongs to the smallest group box that holds it.
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t g = 0; g < items.size(); ++g) {
                if (g == i || !items[g].holds || !m_template[g].contains(m_template[i])) continue;
                if (items[i].holds && m_template[i] == m_template[g] && g > i) continue;  // the same frame twice
                if (m_parent[i] == kClient || Area(m_template[g]) < Area(m_template[Index(m_parent[i])])) {
                    m_parent[i] = static_cast<long>(g);
                }
            }
        }
    }

    QSize Fit(QSize client, QMargins margins) {
        const QSize size = Arrange(kClient, QRect(QPoint(0, 0), client), margins);
        // Each control was placed as if its group box stayed where it was drawn.
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            QPoint shift;
            for (long g = m_parent[i]; g != kClient; g = m_parent[Index(g)]) {
                shift += m_placed[Index(g)].topLeft() - m_template[Index(g)].topLeft();
            }
            m_items[i].rect = m_placed[i].translated(shift);
        }
        return size;
    }

private:
    static constexpr long kClient = -1;
    static std::size_t Index(long i) { return static_cast<std::size_t>(i); }
    static long long Area(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }

    // Places the controls of `container` (drawn at `box`), and returns the
    // size the container needs to hold them.
    QSize Arrange(long container, const QRect& box, const QMargins& inset) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (m_parent[i] == container) members.push_back(i);
        }
        if (members.empty()) return box.size();
        for (std::size_t i : members) {
            if (m_items[i].holds) {
                const QSize held = Arrange(static_cast<long>(i), m_template[i], m_items[i].inset);
                m_items[i].need = m_items[i].need.expandedTo(held);
            }
        }
        PlaceAcross(members, box.left() + inset.left());
        PlaceDown(members, box.top() + inset.top());

        int right = 0;
        int bottom = 0;
        int drawnRight = 0;
        int drawnBottom = 0;
        for (std::size_t i : members) {
            right = std::max(right, m_placed[i].right() + 1);
            bottom = std::max(bottom, m_placed[i].bottom() + 1);
            drawnRight = std::max(drawnRight, m_template[i].right() + 1);
            drawnBottom = std::max(drawnBottom, m_template[i].bottom() + 1);
        }
        const int marginRight = std::max(inset.right(), std::min(m_spacing.width(), box.right() + 1 - drawnRight));
        const int marginBottom =
            std::max(inset.bottom(), std::min(m_spacing.height(), box.bottom() + 1 - drawnBottom));
        return {std::max(box.width(), right + marginRight - box.left()),
                std::max(box.height(), bottom + marginBottom - box.top())};
    }

    // Left to right within each row.
    void PlaceAcross(std::vector<std::size_t> members, int left) {
        std::stable_sort(members.begin(), members.end(),
                         [this](std::size_t a, std::size_t b) { return m_template[a].left() < m_template[b].left(); });
        std::vector<int> room(m_items.size());
        for (std::size_t a : members) {
            room[a] = m_template[a].width();
            for (std::size_t b : members) {
                if (b != a && SameRow(m_template[a], m_template[b]) && m_template[b].left() > m_template[a].left()) {
                    room[a] = std::min(room[a], m_template[b].left() - m_template[a].left());
                }
            }
        }
        for (std::size_t n = 0; n < members.size(); ++n) {
            const std::size_t b = members[n];
            int x = std::max(m_template[b].left(), left);
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t a = members[k];
                if (!SameRow(m_template[a], m_template[b]) || m_template[a].left() == m_template[b].left()) continue;
                const int gap = std::min(m_spacing.width(), m_template[b].left() - (m_template[a].left() + room[a]));
                x = std::max(x, m_placed[a].right() + 1 + gap);
            }
            m_placed[b] = QRect(x, m_template[b].top(), std::max(room[b], m_items[b].need.width()), 0);
        }
    }

    // Top to bottom, a row at a time: a row moves down as one, so that its
    // controls stay level. Controls drawn alike in height in a row stay alike.
    void PlaceDown(std::vector<std::size_t> members, int top) {
        std::stable_sort(members.begin(), members.end(),
                         [this](std::size_t a, std::size_t b) { return m_template[a].top() < m_template[b].top(); });
        for (std::size_t a : members) {
            int height = std::max(m_template[a].height(), m_items[a].need.height());
            for (std::size_t b : members) {
                if (m_template[b].top() == m_template[a].top() && m_template[b].height() == m_template[a].height()) {
                    height = std::max(height, m_items[b].need.height());
                }
            }
            m_placed[a].setHeight(height);
        }
        // The rows: runs of controls whose rectangles share a line across.
        std::size_t begin = 0;
        while (begin < members.size()) {
            std::size_t end = begin + 1;
            int rowBottom = m_template[members[begin]].bottom();
            while (end < members.size() && m_template[members[end]].top() <= rowBottom) {
                rowBottom = std::max(rowBottom, m_template[members[end]].bottom());
                ++end;
            }
            int down = 0;
            for (std::size_t n = begin; n < end; ++n) {
                const std::size_t b = members[n];
                // Centred content keeps clear of what is above it however high its rectangle reaches.
                const int slack = m_items[b].centred && m_items[b].need.height() > 0
                                      ? (m_placed[b].height() - m_items[b].need.height()) / 2
                                      : 0;
                down = std::max(down, top - slack - m_template[b].top());
                for (std::size_t k = 0; k < begin; ++k) {
                    const std::size_t a = members[k];
                    const QRect& above = m_placed[a];
                    if (!Across(above.left(), above.right(), m_placed[b].left(), m_placed[b].right())) continue;
                    const int gap = std::min(m_spacing.height(), m_template[b].top() - (m_template[a].bottom() + 1));
                    down = std::max(down, m_placed[a].bottom() + 1 + gap - m_template[b].top());
                }
            }
            // A tall control can join controls drawn one above the other into
            // one row (a button beside two lines of text): within the row,
            // one drawn wholly above another still keeps clear of it.
            for (std::size_t n = begin; n < end; ++n) {
                const std::size_t b = members[n];
                int shift = down;
                for (std::size_t k = begin; k < n; ++k) {
                    const std::size_t a = members[k];
                    if (m_template[a].bottom() >= m_template[b].top()) continue;
                    if (!Across(m_placed[a].left(), m_placed[a].right(), m_placed[b].left(), m_placed[b].right())) {
                        continue;
                    }
                    const int gap = std::min(m_spacing.height(), m_template[b].top() - (m_template[a].bottom() + 1));
                    shift = std::max(shift, m_placed[a].bottom() + 1 + gap - m_template[b].top());
                }
                m_placed[b].moveTop(m_template[b].top() + shift);
            }
            begin = end;
        }
    }

    std::vector<FormItem>& m_items;
    QSize m_spacing;
    std::vector<QRect> m_template;
    std::vector<long> m_parent;  // kClient or the index of a group box
    std::vector<QRect> m_placed;
};

}  // namespace

QSize FitForm(std::vector<FormItem>& items, QSize client, QMargins margins, QSize spacing) {
    return FormFitter(items, spacing).Fit(client, margins);
}
