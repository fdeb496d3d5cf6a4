/*
 * Reads a binary glTF file into a `Model`, converting on the way: x is mirrored to change
 * handedness, and linear colours become screen colours. The `Reader` parses the file when it is
 * made; `read` then builds textures, materials, meshes, nodes and clips in that order, since each
 * kind looks up earlier ones by their glTF index. Accessor data passes through `readValues`, which
 * widens it to `Vec4` and checks its extent. Bad data ends in a `Fault`, and an index out of range
 * in the exception of `at`.
 */
#include "engine/render/gltf_reader.h"

#include "engine/base/fault.h"

#include <tiny_gltf.h>

#include <cstring>

namespace pellion {
namespace {

constexpr int largeTextureSide = 1024;  // pixels

// Positions, normals and rotations must all be mirrored, and the triangles rewound, or the parts
// would no longer fit together.
const Vec3 mirror(-1, 1, 1);
// In the order x, y, z, w. Mirroring x leaves a turn about x as it is and reverses turns about y
// and z.
const Vec4 mirrorRotation(1, -1, -1, 1);

/// glTF's colours are amounts of light; the game's are what the screen shows.
Color shownColor(Vec4 light)
{
    // The sRGB curve, straight near black: a light of 0.5 is shown as 0.735. Values above 1 are
    // not cut off, so strong emission survives. Alpha is no amount of light and passes unchanged.
    const auto shown = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {shown(light.x), shown(light.y), shown(light.z), light.w};
}

Vec4 vectorOf(const std::vector<double>& numbers, Vec4 fallback)
{
    // The parser leaves an array empty when the file omits it, and then the whole fallback stands.
    // Three numbers replace x, y and z and keep the fallback's w.
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[int(i)] = float(numbers[i]);
    return fallback;
}

template <class Number>
float numberAt(const unsigned char* bytes, bool normalized)
{
    Number number;
    // Copied rather than cast, because the bytes need not be aligned for the type.
    std::memcpy(&number, bytes, sizeof number);
    // A normalized unsigned byte of 255 becomes 1, and one of 128 about 0.502.
    return normalized ? float(number) / float(std::numeric_limits<Number>::max()) : float(number);
}

float componentAt(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return numberAt<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return numberAt<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return numberAt<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return numberAt<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return numberAt<std::uint32_t>(bytes, false);
    default: return numberAt<float>(bytes, false);
    }
}

std::string extraText(const tinygltf::Material& material, const std::string& key)
{
    // Extras are free-form, so the key may be missing or hold something other than text; both give
    // an empty string.
    const bool present = material.extras.Has(key) && material.extras.Get(key).IsString();
    return present ? material.extras.Get(key).Get<std::string>() : "";
}

Shader shaderOf(const tinygltf::Material& material)
{
    static const std::map<std::string, Shader> byName = {
        {"unlit", Shader::Unlit}, {"road", Shader::Road}, {"water", Shader::Water}, {"backdrop", Shader::Backdrop}};
    const auto found = byName.find(extraText(material, "shader"));
    // A missing or unknown name falls back to the lit shader, without an error.
    return found == byName.end() ? Shader::Lit : found->second;
}

float emissionStrength(const tinygltf::Material& material)
{
    const auto found = material.extensions.find("KHR_materials_emissive_strength");
    return found == material.extensions.end() ? 1 : float(found->second.Get("emissiveStrength").GetNumberAsDouble());
}

/// Pictures stay encoded until they are drawn.
bool keepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*)
{
    // Stands in for the parser's own decoding. The bytes are copied, as they belong to the parser,
    // and true tells it that the picture was accepted.
    image->image.assign(bytes, bytes + size);
    return true;
}

class Reader {
public:
    explicit Reader(const std::string& file) : file_(file)
    {
        tinygltf::TinyGLTF loader;
        // Must come before loading, during which the parser calls it for each picture.
        loader.SetImageLoader(keepEncoded, nullptr);
        std::string error;
        std::string warning;
        // Warnings are collected but not reported; only a failed load ends the reading.
        if (!loader.LoadBinaryFromFile(&gltf_, &error, &warning, file))
            fail(error);
    }

    Model read()
    {
        // A picture that cannot be used still takes its place in the list, or later indices would
        // shift. It is reported only when a material asks for it.
        for (const tinygltf::Image& image : gltf_.images)
            textures_.push_back(Texture::fromEncoded({image.image.begin(), image.image.end()}));
        for (const tinygltf::Material& material : gltf_.materials) {
            // The entry is added even when the material has no name, so that positions in
            // `materials_` match the file's indices.
            materials_.push_back(Material::named(material.name.empty() ? file_ : material.name));
            materials_.back()->define(readMaterial(material));
        }
        for (const tinygltf::Mesh& mesh : gltf_.meshes)
            meshes_.push_back(readMesh(mesh));
        // The default scene is -1 when the file names none, and then the first is taken. Nodes
        // outside the chosen scene are left out.
        for (const int node : gltf_.scenes.at(std::max(gltf_.defaultScene, 0)).nodes)
            addNode(gltf_.nodes.at(node), -1);
        for (const tinygltf::Animation& animation : gltf_.animations)
            model_.clips.push_back(readClip(animation));
        // Moves the result out, so `read` may be called only once on a reader.
        return std::move(model_);
    }

private:
    [[noreturn]] void fail(const std::string& reason) const
    {
        throw Fault("cannot read the model " + file_ + ": " + reason);
    }

    /// Components that the accessor lacks are 1.
    std::vector<Vec4> readValues(int index) const
    {
        const tinygltf::Accessor& accessor = gltf_.accessors.at(index);
        const tinygltf::BufferView& view = gltf_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = gltf_.buffers.at(view.buffer).data;
        const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
        const std::size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // Attributes may be interleaved, so the step from one element to the next can be larger
        // than the element.
        const std::size_t stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Three positions of three floats, tightly packed, need 2 * 12 + 12 = 36 bytes from the
        // start. The last element counts without the padding that may follow it. A count of 0 is
        // refused first, as `count - 1` would wrap around.
        if (accessor.count == 0 || start + (accessor.count - 1) * stride + components * width > bytes.size())
            fail("its data is cut short");

        // The ones matter for colours stored without alpha, which come out opaque.
        std::vector<Vec4> values(accessor.count, Vec4(1));
        for (std::size_t i = 0; i < values.size(); ++i)
            for (int component = 0; component < components; ++component)
                values[i][component] = componentAt(&bytes[start + i * stride + component * width], accessor);
        return values;
    }

    std::vector<Vec4> readAttribute(const tinygltf::Primitive& primitive, const std::string& name) const
    {
        const auto found = primitive.attributes.find(name);
        // An absent attribute gives an empty list, which `addSection` takes as a sign to keep the
        // vertex's defaults.
        return found == primitive.attributes.end() ? std::vector<Vec4>() : readValues(found->second);
    }

    TexturePtr readTexture(int index) const
    {
        if (index < 0)
            return nullptr;
        const tinygltf::Texture& entry = gltf_.textures.at(index);
        const TexturePtr texture = textures_.at(entry.source);
        // Checked here and not at loading, so an unusable picture that no material refers to does
        // no harm.
        if (!texture)
            fail("a picture is neither PNG nor JPEG");
        // Without a sampler the picture repeats, as glTF prescribes. Only the horizontal wrap is
        // looked at. The setting lies on the picture itself, so where two glTF textures share one,
        // the last read decides.
        texture->repeats =
            entry.sampler < 0 || gltf_.samplers.at(entry.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        texture->compact = texture->size().x >= largeTextureSide;
        return texture;
    }

    Material readMaterial(const tinygltf::Material& source) const
    {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        Material material;
        material.shader = shaderOf(source);
        material.doubleSided = source.doubleSided;
        // glTF has no additive mode, so it comes from the extras and takes precedence over
        // `alphaMode`. With neither this nor a mode below, the material keeps its default blend.
        if (extraText(source, "blend") == "additive")
            material.blend = Material::Blend::Additive;
        else if (source.alphaMode == "BLEND")
            material.blend = Material::Blend::Alpha;
        else if (source.alphaMode == "MASK")
            material.setNumber(property::cutoff, float(source.alphaCutoff));
        material.setColor(property::color, shownColor(vectorOf(surface.baseColorFactor, Vec4(1))));
        material.setTexture(property::mainTexture, readTexture(surface.baseColorTexture.index));
        material.setNumber(property::metallic, float(surface.metallicFactor));
        // Roughness and shininess are opposites: 0.3 becomes 0.7.
        material.setNumber(property::shininess, 1 - float(surface.roughnessFactor));

        // The strength multiplies the light before the colour curve, which is not linear: 0.5 at
        // strength 4 is a light of 2, shown as about 1.35.
        const Vec3 emission = Vec3(vectorOf(source.emissiveFactor, Vec4(0))) * emissionStrength(source);
        // With a black factor the map could add nothing, so the keyword stays off and the map is
        // not read.
        if (emission != Vec3(0)) {
            material.setKeyword(emissionKeyword, true);
            material.setColor(property::emissionColor, shownColor({emission, 1}));
            material.setTexture(property::emissionMap, readTexture(source.emissiveTexture.index));
        }
        return material;
    }

    void addSection(Mesh& mesh, const tinygltf::Primitive& primitive) const
    {
        const std::vector<Vec4> positions = readAttribute(primitive, "POSITION");
        const std::vector<Vec4> normals = readAttribute(primitive, "NORMAL");
        const std::vector<Vec4> uvs = readAttribute(primitive, "TEXCOORD_0");
        const std::vector<Vec4> colors = readAttribute(primitive, "COLOR_0");
        // Each primitive numbers its vertices from 0, but all share one vertex list, so its
        // indices are shifted by what is already there.
        const std::size_t firstVertex = mesh.vertices.size();
        mesh.vertices.resize(firstVertex + positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Vertex& vertex = mesh.vertices[firstVertex + i];
            vertex.position = Vec3(positions[i]) * mirror;
            // Mirrored like the position, or the light would fall from the wrong side. A list that
            // is missing or too short leaves the default.
            vertex.normal = i < normals.size() ? Vec3(normals[i]) * mirror : vertex.normal;
            vertex.uv = i < uvs.size() ? Vec2(uvs[i]) : vertex.uv;
            vertex.color = i < colors.size() ? vertexColor(shownColor(colors[i])) : vertex.color;
        }

        const std::vector<Vec4> order = primitive.indices < 0 ? std::vector<Vec4>() : readValues(primitive.indices);
        // Rounded down to whole triangles: 8 corners give 6. Without indices, the vertices are
        // taken in their own order.
        const std::size_t count = (order.empty() ? positions.size() : order.size()) / 3 * 3;
        // Added even when the count is 0, so that sections keep matching the materials that
        // `addNode` lists, one for each primitive.
        mesh.sections.push_back({mesh.indices.size(), count});
        for (std::size_t triangle = 0; triangle < count; triangle += 3) {
            // Mirroring turns a triangle inside out; swapping two corners turns it back.
            for (const std::size_t corner : {triangle, triangle + 2, triangle + 1}) {
                const std::size_t index = order.empty() ? corner : std::size_t(order[corner].x);
                // Tested before the shift, or a bad index could land on a vertex of another
                // primitive.
                if (index >= positions.size())
                    fail("a triangle names a vertex that is not there");
                mesh.indices.push_back(std::uint32_t(firstVertex + index));
            }
        }
    }

    MeshPtr readMesh(const tinygltf::Mesh& source) const
    {
        auto mesh = std::make_shared<Mesh>();
        std::size_t vertices = 0;
        std::size_t indices = 0;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // A first pass that only adds up counts, so that the lists are allocated once. A
            // primitive without positions throws here.
            const std::size_t positions = gltf_.accessors.at(primitive.attributes.at("POSITION")).count;
            vertices += positions;
            indices += primitive.indices < 0 ? positions : gltf_.accessors.at(primitive.indices).count;
        }
        mesh->vertices.reserve(vertices);
        mesh->indices.reserve(indices);
        for (const tinygltf::Primitive& primitive : source.primitives)
            addSection(*mesh, primitive);
        return mesh;
    }

    void addNode(const tinygltf::Node& source, int parent)
    {
        Model::Node node;
        node.name = source.name;
        node.parent = parent;
        node.position = Vec3(vectorOf(source.translation, Vec4(0))) * mirror;
        // Mirrored while still in glTF's order x, y, z, w; `Quat` takes w first.
        const Vec4 rotation = vectorOf(source.rotation, {0, 0, 0, 1}) * mirrorRotation;
        node.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        // Not mirrored: scale runs along the node's own axes and has no left or right.
        node.scale = Vec3(vectorOf(source.scale, Vec4(1)));
        if (source.mesh >= 0) {
            node.mesh = meshes_.at(source.mesh);
            for (const tinygltf::Primitive& primitive : gltf_.meshes[source.mesh].primitives) {
                // A primitive without a material still takes a place in the list, under the empty
                // name.
                node.materials.push_back(primitive.material < 0 ? Material::named("")
                                                                : materials_.at(primitive.material));
            }
        }

        // Taken before the node is added, so it is the node's own place, which its children store
        // as their parent. A parent therefore comes before its children. These places follow the
        // walk through the tree and can differ from glTF's indices.
        const int index = int(model_.nodes.size());
        model_.nodes.push_back(std::move(node));
        for (const int child : source.children)
            addNode(gltf_.nodes.at(child), index);
    }

    KeyframeTrack readTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const
    {
        KeyframeTrack track;
        // Tied to the node by name, because the glTF index need not hold in `model_`.
        track.node = gltf_.nodes.at(channel.target_node).name;
        track.stepped = sampler.interpolation == "STEP";
        // Begins as the conversion for translations; the two other targets replace it. Keys must
        // be converted like the rest pose in `addNode`, or an animated part would jump to the
        // mirrored side.
        Vec4 conversion(mirror, 1);
        if (channel.target_path == "rotation") {
            track.target = KeyframeTrack::Target::Rotation;
            conversion = mirrorRotation;
        } else if (channel.target_path == "scale") {
            track.target = KeyframeTrack::Target::Scale;
            conversion = Vec4(1);
        }

        // A spline keeps each value between its two tangents, which are left out.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        const std::vector<Vec4> values = readValues(sampler.output);
        for (const Vec4& time : readValues(sampler.input)) {
            const std::size_t key = track.times.size();
            track.times.push_back(time.x);
            // Spline output holds three entries for each key, with the value in the middle: key 2
            // is at 2 * 3 + 1 = 7. Fewer values than times throws.
            track.values.push_back(values.at(spline ? key * 3 + 1 : key) * conversion);
        }
        return track;
    }

    KeyframeClip readClip(const tinygltf::Animation& animation) const
    {
        KeyframeClip clip;
        clip.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Weights blend between shapes of a mesh, which `readMesh` does not load.
            if (channel.target_path != "weights") {
                clip.tracks.push_back(readTrack(channel, animation.samplers.at(channel.sampler)));
                // The clip lasts as long as its longest track. `back` has a key to return, since
                // `readValues` refuses an empty accessor.
                clip.length = std::max(clip.length, clip.tracks.back().times.back());
            }
        }
        return clip;
    }

    std::string file_;
    tinygltf::Model gltf_;
    std::vector<TexturePtr> textures_;
    std::vector<MaterialPtr> materials_;
    std::vector<MeshPtr> meshes_;
    Model model_;
};

}  // namespace

Model readGltf(const std::string& file)
{
    // The reader and the parsed file last only for this call; the model is moved out before they
    // go.
    return Reader(file).read();
}

}  // namespace pellion
