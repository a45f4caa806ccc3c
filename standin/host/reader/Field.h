#pragma once

#include "max/Basics.h"
#include "max/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace standin {

// A value in a scene file that knows its place there. Whatever it cannot give, it refuses with a
// std::runtime_error that starts with that place. A field must not outlive the one that it came from.
class Field {
public:
    explicit Field(const nlohmann::json& value) : value(&value) {}

    [[noreturn]] void Fail(const std::string& problem) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsList() const;

    // Objects
    void Allow(std::initializer_list<std::string_view> names) const;
    std::optional<Field> Find(std::string_view name) const;
    // For a field whose default is "none", which may also be spelled null.
    std::optional<Field> FindUnlessNull(std::string_view name) const;
    Field Get(std::string_view name) const;
    std::vector<Field> Members() const;
    std::string Name() const { return std::string(name); }
    int NameAsNumber() const;

    // Leaves the target as it is when the field is left out.
    template <class T>
    void Read(std::string_view member, T& target) const
    {
        if (const auto field = Find(member))
            target = field->As<T>();
    }

    // Lists
    std::size_t Size() const;
    void ExpectSize(std::size_t size) const;
    // How many groups of that size the list holds.
    std::size_t Groups(std::size_t size) const;
    Field operator[](std::size_t index) const;

    template <class Reader>
    auto Each(Reader read) const
    {
        std::vector<decltype(read(*this))> items;
        items.reserve(Size());
        for (std::size_t i = 0; i < Size(); ++i)
            items.push_back(read((*this)[i]));
        return items;
    }

    // Values
    template <class T>
    T As() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    // An index below `count`, or else "no <what> 9".
    int Index(std::size_t count, const char* what) const;
    Point3 PointAt(std::size_t first) const;

private:
    Field Member(std::string_view member, const nlohmann::json& content) const;
    const nlohmann::json& AsObject() const;

    const nlohmann::json* value;
    const Field* parent = nullptr;
    std::string_view name;
    std::optional<std::size_t> index; // in a list, where there is no name
};

template <>
bool Field::As() const;
template <>
int Field::As() const;
template <>
float Field::As() const;
template <>
std::string Field::As() const;
template <>
WideString Field::As() const;
template <>
Point3 Field::As() const;
template <>
Color Field::As() const;
template <>
Matrix3 Field::As() const;
template <>
Class_ID Field::As() const;
template <>
std::vector<Point3> Field::As() const;

} // namespace standin
