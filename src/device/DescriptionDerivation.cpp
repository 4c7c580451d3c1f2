#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "device/DescriptionNodes.h"
#include "device/Device.h"

namespace {

// How many derivations a dotted name may pass through to reach the children it names.
constexpr int LongestLookThrough = 16;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// An array's name without its index mark, as a dotted name may write it: "CH[%s]" is "CH".
std::string Unindexed(std::string name) {
  for (const char* mark : {"[%s]", "%s"}) {
    const std::size_t at = name.find(mark);
    if (at != std::string::npos) name.erase(at, std::char_traits<char>::length(mark));
  }
  return name;
}

std::vector<std::string> Split(const std::string& dotted) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dotted.find('.', start);
    parts.push_back(dotted.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

bool Compatible(TNodeKind derived, TNodeKind base) { return derived == base; }

class TDerivation {
 public:
  TDerivation(std::vector<TNode>& nodes, std::vector<TDeviceProblem>& problems)
      : Nodes_(nodes), Problems_(problems) {
    // Most files derive only peripherals, or nothing: the names are looked up only then.
    if (std::none_of(Nodes_.begin(), Nodes_.end(),
                     [](const TNode& node) { return !node.DerivedFrom.empty(); }))
      return;
    State_.assign(Nodes_.size(), Unresolved);
    Base_.assign(Nodes_.size(), Unknown);
    Seeking_.assign(Nodes_.size(), false);
    for (std::size_t n = 0; n < Nodes_.size(); ++n) {
      const TNode& node = Nodes_[n];
      const std::string* name = node.Text(TTag::Name);
      if (node.Parent < 0 || name == nullptr) continue;
      const std::string upper = Upper(*name);
      Named_.emplace(Key(node.Parent, upper), static_cast<int>(n));
      const std::string plain = Unindexed(upper);
      if (plain != upper) Named_.emplace(Key(node.Parent, plain), static_cast<int>(n));
      if (node.Kind == TNodeKind::Enumeration) Enumerations_.emplace(upper, static_cast<int>(n));
    }
  }

  void ResolveAll() {
    for (std::size_t n = 0; n < State_.size(); ++n)
      if (State_[n] == Unresolved && !Nodes_[n].DerivedFrom.empty()) Resolve(static_cast<int>(n));
  }

 private:
  enum TState : std::uint8_t { Unresolved, InProgress, Done };

  static std::string Key(int parent, const std::string& upperName) {
    return std::to_string(parent) + '\n' + upperName;
  }

  void Problem(int node, std::string reason) {
    Problems_.push_back({Nodes_[node].Line, std::move(reason)});
  }

  // A node's child by name; through the scope's own base when it has none of that name.
  int ChildOf(int scope, const std::string& upperName, int depth) const {
    for (int hops = 0; scope >= 0 && hops < LongestLookThrough; ++hops) {
      const auto found = Named_.find(Key(scope, upperName));
      if (found != Named_.end()) return found->second;
      scope = Nodes_[scope].DerivedFrom.empty() ? -1 : BaseOf(scope, depth + 1);
    }
    return -1;
  }

  int Path(int scope, const std::vector<std::string>& parts, int depth) const {
    for (const std::string& part : parts) {
      scope = ChildOf(scope, part, depth);
      if (scope < 0) return -1;
    }
    return scope;
  }

  int PeripheralOf(int node) const {
    while (node >= 0 && Nodes_[node].Kind != TNodeKind::Peripheral) node = Nodes_[node].Parent;
    return node;
  }

  // The node a derived node names: a simple name among its siblings, then in each enclosing
  // scope; a dotted name from the device down, then from the node's peripheral. A named value
  // list's simple name is looked for in its field, its register, then anywhere.
  // Each node's base is found once; a look-up that comes back to a node still being looked
  // up, or that goes deeper than LongestLookThrough, finds nothing.
  int BaseOf(int n, int depth = 0) const {
    if (Base_[n] != Unknown) return Base_[n];
    if (depth > LongestLookThrough || Seeking_[n]) return -1;
    Seeking_[n] = true;
    const int found = SeekBase(n, depth);
    Seeking_[n] = false;
    Base_[n] = found;
    return found;
  }

  int SeekBase(int n, int depth) const {
    const TNode& node = Nodes_[n];
    const std::vector<std::string> parts = Split(Upper(node.DerivedFrom));
    int found = -1;
    if (parts.size() == 1 && node.Kind == TNodeKind::Enumeration) {
      found = ChildOf(node.Parent, parts[0], depth);
      const int reg = node.Parent >= 0 ? Nodes_[node.Parent].Parent : -1;
      if (found < 0 && reg >= 0)
        for (const int field : Nodes_[reg].Children)
          if (found < 0 && field != node.Parent) found = ChildOf(field, parts[0], depth);
      if (found < 0) {
        const auto any = Enumerations_.find(parts[0]);
        if (any != Enumerations_.end()) found = any->second;
      }
    } else if (parts.size() == 1) {
      for (int scope = node.Parent; scope >= 0 && found < 0; scope = Nodes_[scope].Parent) {
        const auto sibling = Named_.find(Key(scope, parts[0]));
        if (sibling != Named_.end() && sibling->second != n &&
            Compatible(node.Kind, Nodes_[sibling->second].Kind))
          found = sibling->second;
      }
    } else {
      found = Path(0, parts, depth);
      if (found < 0) found = Path(PeripheralOf(n), parts, depth);
    }
    if (found == n || (found >= 0 && !Compatible(node.Kind, Nodes_[found].Kind))) return -1;
    return found;
  }

  static std::string NameOf(const TNode& node) { return Upper(node.TextOr(TTag::Name)); }

  // The base's texts and children, with the derived node's own in their place.
  void TakeOver(int n, int base) {
    TNode& node = Nodes_[n];
    const TNode& from = Nodes_[base];
    std::vector<std::pair<TTag, std::string>> texts = from.Texts;
    for (auto& own : node.Texts) {
      const auto same = std::find_if(texts.begin(), texts.end(),
                                     [&own](const auto& text) { return text.first == own.first; });
      if (same != texts.end())
        same->second = std::move(own.second);
      else
        texts.push_back(std::move(own));
    }
    node.Texts = std::move(texts);

    // Children of the same kind and name replace the base's; an interrupt belongs to one
    // peripheral only, and a derived node's own address blocks replace all of the base's.
    std::unordered_map<std::string, std::size_t> own;
    bool ownBlocks = false;
    for (std::size_t c = 0; c < node.Children.size(); ++c) {
      const TNode& child = Nodes_[node.Children[c]];
      ownBlocks = ownBlocks || child.Kind == TNodeKind::AddressBlock;
      const std::string name = NameOf(child);
      if (!name.empty()) own.emplace(std::to_string(int(child.Kind)) + name, c);
    }
    std::vector<bool> used(node.Children.size(), false);
    std::vector<int> children;
    children.reserve(from.Children.size() + node.Children.size());
    for (const int inherited : from.Children) {
      const TNode& child = Nodes_[inherited];
      if (child.Kind == TNodeKind::Interrupt) continue;
      if (child.Kind == TNodeKind::AddressBlock && ownBlocks) continue;
      const std::string name = NameOf(child);
      const auto replaced =
          name.empty() ? own.end() : own.find(std::to_string(int(child.Kind)) + name);
      if (replaced == own.end()) {
        children.push_back(inherited);
      } else if (!used[replaced->second]) {
        used[replaced->second] = true;
        children.push_back(node.Children[replaced->second]);
      }
    }
    for (std::size_t c = 0; c < node.Children.size(); ++c)
      if (!used[c]) children.push_back(node.Children[c]);
    node.Children = std::move(children);
  }

  void Resolve(int start) {
    std::vector<std::pair<int, int>> stack{{start, -2}};
    while (!stack.empty()) {
      auto& [n, base] = stack.back();
      if (State_[n] == Done || Nodes_[n].DerivedFrom.empty()) {
        State_[n] = Done;
        stack.pop_back();
        continue;
      }
      if (base == -2) base = BaseOf(n);
      if (base < 0) {
        Problem(n, "\"" + Nodes_[n].DerivedFrom + "\", which " + Nodes_[n].TextOr(TTag::Name) +
                       " is derived from, is not in the file");
      } else if (State_[base] == InProgress) {
        Problem(n, Nodes_[n].TextOr(TTag::Name) + " is derived from \"" + Nodes_[n].DerivedFrom +
                       "\", which is derived from it in turn");
      } else if (State_[base] == Unresolved && !Nodes_[base].DerivedFrom.empty()) {
        State_[n] = InProgress;
        const int next = base;
        stack.emplace_back(next, -2);
        continue;
      } else {
        TakeOver(n, base);
      }
      State_[n] = Done;
      stack.pop_back();
    }
  }

  std::vector<TNode>& Nodes_;
  std::vector<TDeviceProblem>& Problems_;
  std::vector<TState> State_;
  static constexpr int Unknown = -2;
  mutable std::vector<int> Base_;
  mutable std::vector<bool> Seeking_;
  std::unordered_map<std::string, int> Named_;
  std::unordered_map<std::string, int> Enumerations_;
};
}  // namespace

void ResolveDerivations(std::vector<TNode>& nodes, std::vector<TDeviceProblem>& problems) {
  TDerivation(nodes, problems).ResolveAll();
}
