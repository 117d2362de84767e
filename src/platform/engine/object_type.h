#pragma once

#include <string_view>

namespace kiv {

class Instance;
class World;

/// A class of game object as a value, for code that is told what to make or to wait for. See `object<T>`.
struct ObjectType {
    std::string_view name;
    /// True for instances of the class and of the classes derived from it.
    bool (*includes)(const Instance&);
    /// Null unless the class can be made without arguments.
    Instance& (*create)(World&, double x, double y);
};

/// The name of a class without its namespace, cut out of this function's own signature.
template <class T>
constexpr std::string_view class_name()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace kiv
