/*
 * Common base for geometry: a name, a shared material and the state of being defined. After a
 * derived class has written its definition it calls mark_defined, and later writes can refer to
 * the stored number instead of repeating the data.
 */
#pragma once

#include "model/Material.h"

#include <memory>
#include <vector>

namespace orv {

class LightGeometry : public LightNode {
public:
    bool is_defined() const override { return defined; }
    // Bytes held in the node's lists.
    virtual uint64_t data_size() const = 0;
    virtual void set_material(std::shared_ptr<Material> value) { material = std::move(value); }
    virtual std::shared_ptr<Material> get_material() const { return material; }
    virtual void set_name(const std::string& value) { name = value; }
    virtual std::string get_name() const { return name; }

    int64_t defined_id() const { return object_id; }
    void mark_defined(int64_t id)
    {
        // Nothing resets this, so a defined geometry stays defined.
        defined = true;
        object_id = id;
    }

protected:
    explicit LightGeometry(std::string name) : name(std::move(name)) {}

    // Pushes the items in argument order, so a point lands in a flat list as x, y, z.
    template <class T, class... Items>
    static void append(std::vector<T>& list, Items... items)
    {
        (list.push_back(items), ...);
    }

    // Counts elements in use, not reserved capacity: 9 floats and 3 int32_t give 36 + 12 = 48
    // bytes.
    template <class... T>
    static uint64_t bytes_of(const std::vector<T>&... lists)
    {
        return ((lists.size() * sizeof(T)) + ...);
    }

    std::string name;
    std::shared_ptr<Material> material;

private:
    bool defined = false;
    // Means something only once defined is true.
    int64_t object_id = 0;
};

} // namespace orv
