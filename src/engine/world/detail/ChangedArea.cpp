#include "engine/world/detail/ChangedArea.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace {

size_t HashOf(const PaintedPiece& piece) {
    uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(piece.image));
    for (const qreal number : {piece.transform.m11(), piece.transform.m12(), piece.transform.m21(),
                               piece.transform.m22(), piece.transform.dx(), piece.transform.dy(), qreal(piece.alpha)})
        hash = (hash ^ std::bit_cast<uint64_t>(double(number))) * 0x100000001b3ull;
    return size_t(hash ^ (hash >> 29) ^ uint64_t(piece.filtered));
}

/// Marks the entries of `sequence` that lie outside one of its longest rising runs (not necessarily adjacent ones).
std::vector<bool> OutOfOrder(const std::vector<size_t>& sequence) {
    // For each length, the index of the entry with the smallest last value that ends a run of that length.
    std::vector<size_t> ends;
    std::vector<size_t> before(sequence.size(), SIZE_MAX);
    for (size_t i = 0; i < sequence.size(); ++i) {
        const auto at = std::ranges::lower_bound(ends, sequence[i], {}, [&](size_t end) { return sequence[end]; });
        if (at != ends.begin()) before[i] = *(at - 1);
        if (at == ends.end())
            ends.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> outside(sequence.size(), true);
    for (size_t i = ends.empty() ? SIZE_MAX : ends.back(); i != SIZE_MAX; i = before[i]) outside[i] = false;
    return outside;
}

qint64 Area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

} // namespace

bool PaintedPiece::LooksLike(const PaintedPiece& other) const {
    const QTransform &m = transform, &o = other.transform;
    return image == other.image && alpha == other.alpha && filtered == other.filtered && m.m11() == o.m11() &&
           m.m12() == o.m12() && m.m21() == o.m21() && m.m22() == o.m22() && m.dx() == o.dx() && m.dy() == o.dy();
}

std::vector<QRect> ChangedPlaces(std::span<const PaintedPiece> before, std::span<const PaintedPiece> now) {
    struct Hash {
        size_t operator()(const PaintedPiece* piece) const { return HashOf(*piece); }
    };
    struct Alike {
        bool operator()(const PaintedPiece* a, const PaintedPiece* b) const { return a->LooksLike(*b); }
    };
    // The pieces of the picture before, by look, each look's in the order painted.
    std::unordered_multimap<const PaintedPiece*, size_t, Hash, Alike> earlier;
    earlier.reserve(before.size());
    for (size_t i = before.size(); i-- > 0;) earlier.emplace(&before[i], i);

    std::vector<QRect> changed;
    std::vector<bool> kept(before.size(), false);
    std::vector<size_t> keptAt, keptNow;
    for (size_t i = 0; i < now.size(); ++i) {
        const auto match = earlier.find(&now[i]);
        if (match == earlier.end()) {
            changed.push_back(now[i].place);
            continue;
        }
        kept[match->second] = true;
        keptAt.push_back(match->second);
        keptNow.push_back(i);
        earlier.erase(match);
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) changed.push_back(before[i].place);
    // A piece painted alike but now above or below others than before changes where it overlaps them.
    const std::vector<bool> moved = OutOfOrder(keptAt);
    for (size_t k = 0; k < moved.size(); ++k)
        if (moved[k]) changed.push_back(now[keptNow[k]].place);
    std::erase_if(changed, [](const QRect& place) { return place.isEmpty(); });
    return changed;
}

std::vector<QRect> Cover(std::span<const QRect> places, const QRect& within, int cell, size_t most) {
    if (within.isEmpty() || most == 0) return {};
    // Squares of the cell's size, marked where a place touches them, and then taken in runs along each row, a run
    // joined with the one just above it when the two are alike. Many places far apart are taken in larger squares, so
    // that there are never many runs to join.
    constexpr size_t RunsToJoin = 48;
    std::vector<QRect> cover;
    for (;; cell *= 2) {
        const int columns = (within.width() + cell - 1) / cell, rows = (within.height() + cell - 1) / cell;
        std::vector<bool> marked(size_t(columns) * size_t(rows), false);
        for (const QRect& place : places) {
            const QRect part = place & within;
            if (part.isEmpty()) continue;
            const int left = (part.left() - within.left()) / cell, right = (part.right() - within.left()) / cell;
            const int top = (part.top() - within.top()) / cell, bottom = (part.bottom() - within.top()) / cell;
            for (int row = top; row <= bottom; ++row)
                std::fill_n(marked.begin() + row * columns + left, right - left + 1, true);
        }
        cover.clear();
        // The runs of the row above, by their first column, as indices into `cover`.
        std::unordered_map<int, size_t> above, here;
        for (int row = 0; row < rows; ++row) {
            here.clear();
            for (int column = 0; column < columns;) {
                if (!marked[size_t(row) * columns + column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns && marked[size_t(row) * columns + column]) ++column;
                const QRect run =
                    QRect(within.left() + first * cell, within.top() + row * cell, (column - first) * cell, cell) &
                    within;
                const auto joined = above.find(first);
                if (joined != above.end() && cover[joined->second].left() == run.left() &&
                    cover[joined->second].right() == run.right()) {
                    cover[joined->second].setBottom(run.bottom());
                    here[first] = joined->second;
                } else {
                    here[first] = cover.size();
                    cover.push_back(run);
                }
            }
            std::swap(above, here);
        }
        if (cover.size() <= RunsToJoin || cell >= std::max(within.width(), within.height())) break;
    }
    // Joins, two at a time, those whose joint bounds add the least area beyond their own, and drops what another
    // then holds.
    while (cover.size() > most) {
        size_t first = 0, second = 1;
        qint64 least = INT64_MAX;
        for (size_t i = 0; i < cover.size(); ++i)
            for (size_t j = i + 1; j < cover.size(); ++j) {
                const qint64 added = Area(cover[i] | cover[j]) - Area(cover[i]) - Area(cover[j]);
                if (added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        const QRect joint = cover[first] | cover[second];
        cover[first] = joint;
        cover.erase(cover.begin() + qsizetype(second));
        for (size_t i = 0; i < cover.size();) {
            if (i == first || !joint.contains(cover[i])) {
                ++i;
                continue;
            }
            cover.erase(cover.begin() + qsizetype(i));
            if (i < first) --first;
        }
    }
    return cover;
}
