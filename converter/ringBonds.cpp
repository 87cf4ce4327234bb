/*
 * Marks the bonds that lie in a ring by building an undirected Boost graph of the bonds. Each edge
 * carries the bond's position as its index, the graph is split into biconnected components, and
 * the bonds in each component are counted.
 */
#include "converter/ringBonds.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/biconnected_components.hpp>

namespace converter_n {

std::vector<char> ringBondsOf(size_t atomCount, const std::vector<std::pair<size_t, size_t>>& bonds) {
    using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                          boost::property<boost::edge_index_t, size_t>>;
    graph_t graph(atomCount);
    // The edge index k is what ties each component label back to bonds[k].
    for (size_t k = 0; k < bonds.size(); ++k)
        boost::add_edge(bonds[k].first, bonds[k].second, k, graph);
    // A bond lies in a ring exactly when its biconnected component holds
    // more than that one bond.
    std::vector<size_t> component(bonds.size(), 0);
    const auto componentOf = boost::make_iterator_property_map(component.begin(), boost::get(boost::edge_index, graph));
    const size_t count = boost::biconnected_components(graph, componentOf);
    std::vector<size_t> bondsIn(count, 0);
    // For example, the three bonds of a triangle share one component with a count of 3 and are
    // ring bonds, while a bridging bond is alone in its component.
    for (size_t c : component)
        ++bondsIn[c];
    std::vector<char> inRing(bonds.size(), 0);
    for (size_t k = 0; k < bonds.size(); ++k)
        inRing[k] = bondsIn[component[k]] > 1;
    return inRing;
}

}  // namespace converter_n
