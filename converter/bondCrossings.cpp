#include "converter/bondCrossings.h"

namespace converter_n {

namespace {

double turn(const point2d_c& a, const point2d_c& b, const point2d_c& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the two bonds cross in their interiors; bonds that share an atom
// meet there and do not count.
bool cross(const std::vector<point2d_c>& p, const layoutBond_c& s, const layoutBond_c& t) {
    if (s.first == t.first || s.first == t.second || s.second == t.first || s.second == t.second)
        return false;
    const point2d_c &a = p[s.first], &b = p[s.second], &c = p[t.first], &d = p[t.second];
    return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

}  // namespace

size_t bondCrossings(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    size_t count = 0;
    for (size_t i = 0; i < bonds.size(); ++i)
        for (size_t j = i + 1; j < bonds.size(); ++j)
            count += cross(points, bonds[i], bonds[j]);
    return count;
}

size_t bondCrossingsAt(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
                       const std::vector<char>& marked) {
    std::vector<char> touching(bonds.size(), 0);
    for (size_t i = 0; i < bonds.size(); ++i)
        touching[i] = marked[bonds[i].first] || marked[bonds[i].second];
    size_t count = 0;
    for (size_t i = 0; i < bonds.size(); ++i)
        if (touching[i])
            for (size_t j = 0; j < bonds.size(); ++j)
                // A pair of two such bonds is met twice and counted once.
                if ((!touching[j] || j > i) && cross(points, bonds[i], bonds[j]))
                    ++count;
    return count;
}

}  // namespace converter_n
