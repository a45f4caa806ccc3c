#include "host/reader/Field.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace standin {

void Field::Fail(const std::string& problem) const
{
    std::string place;
    for (const Field* field = this; field->parent; field = field->parent)
        place.insert(0, field->index ? "[" + std::to_string(*field->index) + "]" : "." + field->Name());
    place.erase(0, place.starts_with('.') ? 1 : 0);
    throw std::runtime_error((parent ? place : "scene") + ": " + problem);
}

bool Field::IsNull() const
{
    return value->is_null();
}

bool Field::IsNumber() const
{
    return value->is_number();
}

bool Field::IsList() const
{
    return value->is_array();
}

const nlohmann::json& Field::AsObject() const
{
    if (!value->is_object())
        Fail("expected an object");
    return *value;
}

Field Field::Member(std::string_view member, const nlohmann::json& content) const
{
    Field field(content);
    field.parent = this;
    field.name = member;
    return field;
}

std::vector<Field> Field::Members() const
{
    std::vector<Field> members;
    for (auto member = AsObject().begin(); member != value->end(); ++member)
        members.push_back(Member(member.key(), *member));
    return members;
}

void Field::Allow(std::initializer_list<std::string_view> names) const
{
    for (const Field& member : Members()) {
        if (std::ranges::find(names, member.name) == names.end())
            member.Fail("unknown field");
    }
}

std::optional<Field> Field::Find(std::string_view member) const
{
    const auto found = AsObject().find(member);
    if (found == value->end())
        return std::nullopt;
    return Member(found.key(), *found);
}

std::optional<Field> Field::FindUnlessNull(std::string_view member) const
{
    const auto field = Find(member);
    return field && field->IsNull() ? std::nullopt : field;
}

Field Field::Get(std::string_view member) const
{
    const auto field = Find(member);
    if (!field)
        Member(member, *value).Fail("missing");
    return *field;
}

int Field::NameAsNumber() const
{
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    if (std::to_string(number) != name)
        Fail("expected a number as the key");
    return number;
}

std::size_t Field::Size() const
{
    if (!IsList())
        Fail("expected a list");
    return value->size();
}

void Field::ExpectSize(std::size_t size) const
{
    if (Size() != size)
        Fail("expected " + std::to_string(size) + " entries, found " + std::to_string(Size()));
}

std::size_t Field::Groups(std::size_t size) const
{
    if (Size() % size != 0)
        Fail("expected a multiple of " + std::to_string(size) + " entries, found " + std::to_string(Size()));
    return Size() / size;
}

Field Field::operator[](std::size_t at) const
{
    Field field = Member({}, value->at(at));
    field.index = at;
    return field;
}

std::int64_t Field::Integer(std::int64_t least, std::int64_t most) const
{
    const double number = value->is_number() ? value->get<double>() : NAN;
    if (number != std::trunc(number))
        Fail("expected a whole number");
    if (number < static_cast<double>(least) || number > static_cast<double>(most))
        Fail("expected a number from " + std::to_string(least) + " to " + std::to_string(most));
    return static_cast<std::int64_t>(number);
}

int Field::Index(std::size_t count, const char* what) const
{
    const int number = As<int>();
    if (number < 0 || static_cast<std::size_t>(number) >= count)
        Fail(std::string("no ") + what + " " + std::to_string(number));
    return number;
}

Point3 Field::PointAt(std::size_t first) const
{
    return {(*this)[first].As<float>(), (*this)[first + 1].As<float>(), (*this)[first + 2].As<float>()};
}

template <>
bool Field::As() const
{
    if (!value->is_boolean())
        Fail("expected true or false");
    return value->get<bool>();
}

template <>
int Field::As() const
{
    return static_cast<int>(Integer(INT32_MIN, INT32_MAX));
}

template <>
float Field::As() const
{
    if (!value->is_number())
        Fail("expected a number");
    return static_cast<float>(value->get<double>());
}

template <>
std::string Field::As() const
{
    if (!value->is_string())
        Fail("expected a text");
    return value->get<std::string>();
}

template <>
WideString Field::As() const
{
    return platform::FromUtf8(As<std::string>());
}

template <>
Point3 Field::As() const
{
    ExpectSize(3);
    return PointAt(0);
}

template <>
Color Field::As() const
{
    const Point3 color = As<Point3>();
    return {color.x, color.y, color.z};
}

template <>
Matrix3 Field::As() const
{
    ExpectSize(12);
    return {PointAt(0), PointAt(3), PointAt(6), PointAt(9)};
}

template <>
Class_ID Field::As() const
{
    ExpectSize(2);
    return {static_cast<std::uint32_t>((*this)[0].Integer(0, UINT32_MAX)),
            static_cast<std::uint32_t>((*this)[1].Integer(0, UINT32_MAX))};
}

template <>
std::vector<Point3> Field::As() const
{
    std::vector<Point3> points(Groups(3));
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = PointAt(3 * i);
    return points;
}

} // namespace standin
