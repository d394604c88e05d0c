#pragma once

#include <cstddef>
#include <vector>

// The global tables have fixed, declared index bounds (0..Upper in every dimension). An index outside
// them is a programming error; it must never turn into a silent write into a neighbouring table, so
// every access is checked and a violation stops the program with the table's name.
namespace bounds {
[[noreturn]] void violation(const char* table, long index, long upper);

inline std::size_t checked(const char* table, int index, int upper) {
    if (index < 0 || index > upper)
        violation(table, index, upper);
    return static_cast<std::size_t>(index);
}
} // namespace bounds

template <typename T, int Upper> class Table1 {
public:
    static constexpr int upper = Upper;

    explicit Table1(const char* name)
        : name_(name) {}

    T& operator()(int i) { return cells_[bounds::checked(name_, i, Upper)]; }
    const T& operator()(int i) const { return cells_[bounds::checked(name_, i, Upper)]; }
    void fill(const T& value) { cells_.assign(cells_.size(), value); }
    bool operator==(const Table1& other) const { return cells_ == other.cells_; }
    // Contiguous cells 0..Upper, for bulk copies of whole regions.
    T* data() { return cells_.data(); }
    const T* data() const { return cells_.data(); }

private:
    const char* name_;
    std::vector<T> cells_ = std::vector<T>(Upper + 1);
};

template <typename T, int Rows, int Cols> class Table2 {
public:
    static constexpr int rows = Rows;
    static constexpr int cols = Cols;

    explicit Table2(const char* name)
        : name_(name) {}

    T& operator()(int r, int c) { return cells_[index(r, c)]; }
    const T& operator()(int r, int c) const { return cells_[index(r, c)]; }
    void fill(const T& value) { cells_.assign(cells_.size(), value); }
    bool operator==(const Table2& other) const { return cells_ == other.cells_; }

private:
    std::size_t index(int r, int c) const {
        return bounds::checked(name_, r, Rows) * (Cols + 1) + bounds::checked(name_, c, Cols);
    }
    const char* name_;
    std::vector<T> cells_ = std::vector<T>((Rows + 1) * (Cols + 1));
};

template <typename T, int D1, int D2, int D3> class Table3 {
public:
    explicit Table3(const char* name)
        : name_(name) {}

    T& operator()(int a, int b, int c) { return cells_[index(a, b, c)]; }
    const T& operator()(int a, int b, int c) const { return cells_[index(a, b, c)]; }
    void fill(const T& value) { cells_.assign(cells_.size(), value); }
    bool operator==(const Table3& other) const { return cells_ == other.cells_; }

private:
    std::size_t index(int a, int b, int c) const {
        return (bounds::checked(name_, a, D1) * (D2 + 1) + bounds::checked(name_, b, D2)) * (D3 + 1) +
               bounds::checked(name_, c, D3);
    }
    const char* name_;
    std::vector<T> cells_ = std::vector<T>((D1 + 1) * (D2 + 1) * (D3 + 1));
};
