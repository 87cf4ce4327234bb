#include "converter/subtreeFlips.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "converter/bondCrossings.h"
#include "converter/drawingCheck.h"
#include "converter/neighbourLists.h"
#include "converter/pointGrid.h"
#include "converter/pointMoves.h"
#include "converter/ringBonds.h"

namespace converter_n {

namespace {

// Swings tried about a substituent's near end besides the reflection, in
// radians: small enough that the bond angles stay readable.
constexpr double swings[] = {0.35, -0.35, 0.7, -0.7};
// A substituent of this many atoms or fewer (a hydrogen, a hydroxy or
// methyl group) may also swing round to any gap, in steps of a twelfth of a
// turn: its bond angles are those of the gap it lands in.
constexpr size_t smallSide = 3;
constexpr int fullSwingSteps = 12;
// Rounds of turns at most; each round takes the one best turn.
constexpr int maxRounds = 40;

// The acyclic bonds on a shortest path from one atom to another, each with
// the atom on the path's near side; none when they are not connected.
std::vector<std::pair<size_t, size_t>> acyclicBondsBetween(const neighbourLists_t& lists, const std::vector<char>& inRing,
                                                           size_t from, size_t to) {
    std::vector<neighbour_c> came(lists.size(), {SIZE_MAX, SIZE_MAX});
    std::deque<size_t> queue{from};
    came[from] = {from, SIZE_MAX};
    while (!queue.empty() && came[to].atom == SIZE_MAX) {
        const size_t atom = queue.front();
        queue.pop_front();
        for (const neighbour_c& nb : lists[atom])
            if (came[nb.atom].atom == SIZE_MAX) {
                came[nb.atom] = {atom, nb.bond};
                queue.push_back(nb.atom);
            }
    }
    std::vector<std::pair<size_t, size_t>> found;
    if (came[to].atom == SIZE_MAX)
        return found;
    for (size_t atom = to; atom != from; atom = came[atom].atom)
        if (!inRing[came[atom].bond])
            found.push_back({came[atom].bond, came[atom].atom});
    return found;
}

// The atoms on the far side of an acyclic bond from the atom near.
std::vector<size_t> sideBeyond(const neighbourLists_t& lists, size_t bond, size_t near, size_t far) {
    std::vector<char> seen(lists.size(), 0);
    seen[near] = seen[far] = 1;
    std::vector<size_t> side{far};
    for (size_t k = 0; k < side.size(); ++k)
        for (const neighbour_c& nb : lists[side[k]])
            if (nb.bond != bond && !seen[nb.atom]) {
                seen[nb.atom] = 1;
                side.push_back(nb.atom);
            }
    return side;
}

// How a drawing ranks: fewer faults first, then fewer bonds crossing, then
// less crowding (the squared shortfall of each pair of atoms closer than a
// bond).
struct score_c {
    size_t faults = 0, crossings = 0;
    double crowding = 0;
    bool operator<(const score_c& other) const {
        if (faults != other.faults)
            return faults < other.faults;
        if (crossings != other.crossings)
            return crossings < other.crossings;
        return crowding < other.crowding - 1e-9;
    }
};

score_c scoreOf(const std::vector<point2d_c>& p, const std::vector<layoutBond_c>& bonds, const neighbourLists_t& lists,
                size_t crossings) {
    score_c score{drawingFaultCount(p, bonds), crossings, 0};
    forEachClosePair(p, layoutBondLength, [&](size_t i, size_t j, double apart) {
        if (std::none_of(lists[i].begin(), lists[i].end(), [j](const neighbour_c& nb) { return nb.atom == j; }))
            score.crowding += (layoutBondLength - apart) * (layoutBondLength - apart);
    });
    return score;
}

// The pairs of atoms the drawing check finds too close.
std::vector<std::pair<size_t, size_t>> crowdedPairs(const std::vector<point2d_c>& p, double closest) {
    std::vector<std::pair<size_t, size_t>> pairs;
    forEachClosePair(p, closest, [&](size_t i, size_t j, double) { pairs.push_back({i, j}); });
    return pairs;
}

// The drawing being untangled, with what it takes to find and weigh turns.
class untangling_c {
public:
    untangling_c(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds)
        : bonds_(bonds),
          lists_(neighbourListsOf(points.size(), bonds)),
          inRing_(ringBonds(points.size(), bonds)),
          // Turning substituents keeps every bond length, so the median too.
          closest_(closestShare * medianBondLength(points, bonds)),
          p_(points),
          current_(scoreOf(p_, bonds, lists_, bondCrossings(p_, bonds))),
          moved_(points.size(), 0) {}

    // Takes the one turn that improves the drawing most; false for none.
    bool turnOnce() {
        if (current_.faults == 0)
            return false;
        best_.clear();
        bestScore_ = current_;
        for (const auto& [bond, pivot] : turnsParting())
            tryTurn(bond, pivot);
        if (best_.empty())
            return false;
        p_ = std::move(best_);
        current_ = bestScore_;
        return true;
    }

    const std::vector<point2d_c>& points() const { return p_; }

private:
    size_t otherEnd(size_t bond, size_t atom) const {
        return bonds_[bond].first == atom ? bonds_[bond].second : bonds_[bond].first;
    }

    // The acyclic bonds between the atoms too close, each with the end
    // about which the smaller side turns; turning either side parts them.
    std::set<std::pair<size_t, size_t>> turnsParting() const {
        std::set<std::pair<size_t, size_t>> turns;
        for (const auto& [i, j] : crowdedPairs(p_, closest_))
            for (const auto& [bond, near] : acyclicBondsBetween(lists_, inRing_, i, j)) {
                const size_t far = otherEnd(bond, near);
                turns.insert({bond, sideBeyond(lists_, bond, near, far).size() * 2 <= p_.size() ? near : far});
            }
        return turns;
    }

    void tryTurn(size_t bond, size_t pivot) {
        const size_t far = otherEnd(bond, pivot);
        const std::vector<size_t> side = sideBeyond(lists_, bond, pivot, far);
        // Only the crossings of the bonds that move can change.
        std::fill(moved_.begin(), moved_.end(), 0);
        for (size_t atom : side)
            moved_[atom] = 1;
        const size_t unmoved = current_.crossings - bondCrossingsAt(p_, bonds_, moved_);
        std::vector<point2d_c> trial = p_;
        const auto weigh = [&] {
            const score_c score = scoreOf(trial, bonds_, lists_, unmoved + bondCrossingsAt(trial, bonds_, moved_));
            if (score < bestScore_) {
                bestScore_ = score;
                best_ = trial;
            }
        };
        // Reflected across a double bond, one side would turn its geometry
        // over; a swing keeps it.
        if (bonds_[bond].order == 1) {
            for (size_t atom : side)
                trial[atom] = reflectedAcross(p_[atom], p_[pivot], p_[far]);
            weigh();
        }
        std::vector<double> angles(std::begin(swings), std::end(swings));
        if (side.size() <= smallSide)
            for (int k = 1; k < fullSwingSteps; ++k)
                angles.push_back(2 * M_PI * k / fullSwingSteps);
        for (double angle : angles) {
            for (size_t atom : side)
                trial[atom] = turnedAbout(p_[atom], p_[pivot], angle);
            weigh();
        }
    }

    const std::vector<layoutBond_c>& bonds_;
    const neighbourLists_t lists_;
    const std::vector<char> inRing_;  // by bond
    const double closest_;
    std::vector<point2d_c> p_;
    score_c current_;
    std::vector<char> moved_;
    std::vector<point2d_c> best_;
    score_c bestScore_;
};

}  // namespace

std::vector<point2d_c> untangledLayout(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    if (bonds.empty())
        return points;
    untangling_c untangling(points, bonds);
    for (int round = 0; round < maxRounds; ++round)
        if (!untangling.turnOnce())
            break;
    return untangling.points();
}

}  // namespace converter_n
