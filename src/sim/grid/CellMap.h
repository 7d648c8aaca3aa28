#pragma once

#include <array>

/// One cell of the base's grid.
struct Cell {
    int x = 0;
    int z = 0;

    bool operator==(const Cell&) const = default;
};

/// A value for every cell of the base's grid.
template <class T>
class CellMap {
public:
    static constexpr int Side = 44;

    static constexpr bool Contains(Cell cell) { return cell.x >= 0 && cell.x < Side && cell.z >= 0 && cell.z < Side; }

    explicit CellMap(const T& value = {}) { values.fill(value); }

    T& operator[](Cell cell) { return values[cell.x * Side + cell.z]; }
    const T& operator[](Cell cell) const { return values[cell.x * Side + cell.z]; }

private:
    std::array<T, Side * Side> values;
};
