#include "engine/render/shading/surface_painter.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/shading/programs.h"
#include "engine/render/sky.h"
#include "engine/render/stock_textures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace pellion::shading {
namespace {

constexpr float patternLength = 400;  // metres along z after which road and water repeat
constexpr double patternSeconds = 3600;
constexpr float leastVisibleGloss = 0.3f;
constexpr float log2OfE = 1.442695f;

// The other threads start on a batch of triangles only once it is flushed, and this one prepares the next meanwhile.
// So the first batch is small, for them not to wait long at the start of a picture, and each doubles until flushing
// costs little. Larger batches hold more memory until they are drawn. Where this thread is the slower, as with many
// small triangles, they finish a batch before the next is due, so a batch also goes as soon as they wait for one.
constexpr int firstFlush = 1500;  // triangles
constexpr int largestFlush = 18000;
constexpr int smallestFlush = 300;  // worth waking the other threads for
constexpr float flushGrowth = 2;
constexpr Vec3 brightestSky(-0.42f, 0.8f, -0.42f);
constexpr Color defaultAsphalt{0.33f, 0.335f, 0.37f};

// Per metre. The sky's shader takes a layer of 11 m of fog and looks no lower than 1e-4 up; through this much, that is
// under half a step of colour.
constexpr float thinnestHidingFog = 6e-5f;

Vec3 amountOfLight(Color color)
{
    return color.rgb() * color.rgb();
}

Vec3 lightOn(int layer, const Light* light)
{
    return light && (light->layers & maskOf(layer)) ? amountOfLight(light->color) * light->intensity : Vec3(0);
}

/// The part of the target, corners from -1 to 1, whose looks rise above the horizon.
std::vector<Vec2> aboveHorizon(const Mat4& unproject)
{
    const std::array<Vec2, 4> square = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    const auto look = [&unproject](Vec2 corner) { return unproject * Vec4(corner, 0, 1); };
    // A look's height and its w are both linear across the target, but the height's sign counts only where w is
    // positive.
    if (std::ranges::any_of(square, [&look](Vec2 corner) { return look(corner).w <= 0; }))
        return {square.begin(), square.end()};
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < square.size(); ++i) {
        const Vec2 from = square[i];
        const Vec2 to = square[(i + 1) % square.size()];
        const float fromHeight = look(from).y;
        const float toHeight = look(to).y;
        if (fromHeight >= 0)
            kept.push_back(from);
        if (fromHeight * toHeight < 0)
            kept.push_back(from + (to - from) * (fromHeight / (fromHeight - toHeight)));
    }
    return kept;
}

unsigned featureIf(bool wanted, unsigned features)
{
    return wanted ? features : 0;
}

void setSurface(gpu::Program& program, const Material& material, unsigned features)
{
    const bool emits = material.hasKeyword(emissionKeyword);
    program.set("uEmission", emits ? material.color(property::emissionColor, colors::black).rgb() : Vec3(0));
    program.set("uUvTransform", Vec4(material.textureScale, material.textureOffset));
    program.set("uCutoff", material.number(property::cutoff));
    program.set("uShine", material.number(property::shine));
    if (features & Glossy) {
        program.set("uGloss", Vec2(material.number(property::shininess), material.number(property::metallic)));
        program.set("uSpecular", amountOfLight(material.color(property::specularColor)));
        program.set("uRim", Vec4(material.color(property::rimColor, colors::black).rgb(),
                                 material.number(property::rimPower, 3)));
    }
    if (features & EmissionMap)
        material.texture(property::emissionMap)->bind(1);
    if (features & Textured)
        material.texture(features & Reflected ? property::reflection : property::mainTexture)->bind();
}

void setRoad(gpu::Program& program, const Material& material)
{
    program.set("uAsphalt", material.color(property::asphaltColor, defaultAsphalt).rgb());
    program.set("uDust", material.color(property::dustColor, colors::clear).rgba());
    program.set("uWetness", material.number(property::wetness));
    program.set("uTwoWay", material.number(property::twoWay));
    noiseTexture().bind();
}

gpu::Depth depthOf(const Material& material)
{
    if (material.blend == Material::Blend::Opaque)
        return gpu::Depth::TestAndWrite;
    return material.alwaysOnTop ? gpu::Depth::Off : gpu::Depth::Test;
}

}  // namespace

SurfacePainter::SurfacePainter(const DrawList& list, Lights lights)
    : list_(list), air_(atmosphere()), lights_(lights), viewProjection_(list.viewProjection),
      upsideDown_(list.camera.target != nullptr), trianglesAtLastFlush_(gpu::statistics().triangles),
      nextFlush_(firstFlush)
{
    for (int column = 0; upsideDown_ && column < 4; ++column)
        viewProjection_[column].y *= -1;
    for (const auto& grading : list.camera.object().getAll<ColorGrading>())
        if (grading->isRunning())
            grade_ = grade_.then(grading->grade);
}

gpu::Program& SurfacePainter::use(Shader shader, unsigned features)
{
    gpu::Program& chosen = program(shader, features);
    chosen.use();
    if (std::ranges::find(prepared_, &chosen) == prepared_.end()) {
        prepared_.push_back(&chosen);
        setView(chosen);
        setLighting(chosen);
    }
    return chosen;
}

void SurfacePainter::setView(gpu::Program& program) const
{
    program.set("uViewProjection", viewProjection_);
    program.set("uEye", Vec3(list_.eye.x, list_.eye.y, repeat(list_.eye.z, patternLength)));
    program.set("uTime", float(std::fmod(Time::now(), patternSeconds)));
    program.set("uGain", grade_.gain());
    program.set("uEmissionMap", 1);
}

void SurfacePainter::setLighting(gpu::Program& program) const
{
    const Vec3 fromAbove = amountOfLight(air_.ambientSky) * air_.ambientIntensity;
    const Vec3 fromAround = amountOfLight(air_.ambientEquator) * air_.ambientIntensity;
    program.set("uAmbientSky", fromAbove);
    program.set("uAmbientEquator", fromAround);
    program.set("uAmbientGround", amountOfLight(air_.ambientGround) * air_.ambientIntensity);
    program.set("uLamplight", amountOfLight(air_.streetLamps) * 2.2f);
    program.set("uToSun", lights_.sun ? -lights_.sun->object().forward() : brightestSky);

    if (const Material* sky = air_.sky.get()) {
        // Mixed with the ambient light, or chrome would be as blue as the sky.
        const float exposure = sky->number(property::exposure, 1);
        const Vec3 zenith = amountOfLight(sky->color(property::zenithColor) * exposure);
        program.set("uReflectedZenith", lerp(zenith, fromAbove, 0.55f));
        program.set("uReflectedHorizon", amountOfLight(sky->color(property::horizonColor) * exposure) * 1.2f);
        program.set("uToDisc", Vec3(sky->vector(property::sunDirection)));
        program.set("uDiscColor", sky->number(property::sunSize) > 0 ? sky->color(property::sunColor).rgb() : Vec3(0));
    } else {
        program.set("uReflectedZenith", fromAbove);
        program.set("uReflectedHorizon", fromAround * 2.5f);
        program.set("uDiscColor", Vec3(0));
    }

    const Light* spot = lights_.spot;
    program.set("uSpotPosition", spot ? Vec4(spot->object().position() - list_.eye, 1 / spot->range) : Vec4(0));
    program.set("uSpotBeam",
                spot ? Vec4(spot->object().forward(), std::cos(spot->coneAngle * degreesToRadians / 2)) : Vec4(0));
}

unsigned SurfacePainter::featuresOf(const Material& material, Shader shader) const
{
    const unsigned night = featureIf(lights_.spot || air_.streetLamps.rgb() != Vec3(0), NightLights);
    const unsigned textured = featureIf(material.has(property::mainTexture), Textured);
    const unsigned cutout = featureIf(material.has(property::cutoff), Cutout);
    switch (shader) {
    case Shader::Lit: {
        const bool rim = material.has(property::rimColor);
        const float gloss = std::max(material.number(property::shininess), material.number(property::metallic));
        const bool emits = material.hasKeyword(emissionKeyword) &&
                           material.color(property::emissionColor, colors::black).rgb() != Vec3(0);
        return night | textured | cutout | featureIf(rim || gloss > leastVisibleGloss, Glossy) |
               featureIf(emits && material.has(property::emissionMap), EmissionMap);
    }
    case Shader::Unlit:
        return textured | cutout | featureIf(material.has(property::shine), Shine) |
               featureIf(material.has(property::reflection), Reflected | Textured);
    case Shader::Road: return night | featureIf(material.number(property::wetness) > 0, Wet);
    case Shader::Lettering:
    case Shader::Backdrop: return textured;
    default: return 0;
    }
}

void SurfacePainter::setPlacement(gpu::Program& program, const DrawItem& item) const
{
    Mat4 model = item.transform;
    model[3] -= Vec4(list_.eye, 0);
    model[3] += Vec4(item.correction - list_.eyeCorrection, 0);
    program.set("uModel", model);

    // The cofactors turn normals as the inverse transpose would, and exist for a flattened shape too.
    const Vec3 x(model[0]);
    const Vec3 y(model[1]);
    const Vec3 z(model[2]);
    const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    program.set("uNormalMatrix", Mat4(cofactors * (mirrored ? -1.0f : 1.0f)));

    const Material& material = *item.material;
    const bool frontIsClockwise = mirrored == upsideDown_;
    const gpu::Cull backs = frontIsClockwise ? gpu::Cull::CounterClockwise : gpu::Cull::Clockwise;
    program.set("uSides", Vec2(material.doubleSided, material.blend == Material::Blend::Opaque));
    gpu::setState(material.blend, depthOf(material), material.doubleSided ? gpu::Cull::None : backs);
}

void SurfacePainter::setHaze(gpu::Program& program, const Material& material) const
{
    // What only adds light fades to nothing rather than to the fog's colour.
    const float solid = material.blend == Material::Blend::Additive ? 0 : 1;
    program.set("uHaze", Vec4(grade_.apply(air_.fogColor.rgb()) * solid, grade_.saturation));
    program.set("uBlack", grade_.black() * solid);
    program.set("uFogDensity", air_.fogDensity * log2OfE * material.number(property::fog, 1));
}

void SurfacePainter::draw(const DrawItem& item)
{
    const Material& material = *item.material;
    const Shader shader = list_.camera.replacedProperty.empty() ? material.shader : list_.camera.replacementShader;
    const unsigned features = featuresOf(material, shader);
    gpu::Program& program = use(shader, features);

    const Color color = shader == Shader::Glow ? material.color(property::glowColor).withAlpha(1) : material.color();
    program.set("uColor", (color * item.tint).rgba());
    setHaze(program, material);
    program.set("uSunlight", lightOn(item.layer, lights_.sun));
    program.set("uSpotlight", lightOn(item.layer, lights_.spot));
    if (shader == Shader::Road)
        setRoad(program, material);
    else if (shader == Shader::Water)
        noiseTexture().bind();
    else
        setSurface(program, material, features);
    setPlacement(program, item);
    item.mesh->draw(item.section);

    // A processor that draws fills in pixels on other threads, but only once it is told to begin.
    if (!gpu::isSoftware())
        return;
    const int batch = gpu::statistics().triangles - trianglesAtLastFlush_;
    const bool due = batch > nextFlush_;
    if (due || (batch >= smallestFlush && gpu::hasFinishedFlushes())) {
        trianglesAtLastFlush_ = gpu::statistics().triangles;
        if (due)
            nextFlush_ = std::min(largestFlush, static_cast<int>(static_cast<float>(nextFlush_) * flushGrowth));
        gpu::flush();
    }
}

void SurfacePainter::drawSky()
{
    if (!air_.sky)
        return;
    const Material& sky = *air_.sky;
    gpu::Program& program = use(Shader::Sky, featureIf(sky.number(property::stars) > 0, Stars));
    const Mat4 unproject = glm::inverse(viewProjection_);
    program.set("uUnproject", unproject);
    setHaze(program, sky);
    program.set("uZenith", sky.color(property::zenithColor).rgb());
    program.set("uHorizon", sky.color(property::horizonColor).rgb());
    const float discRadius = sky.number(property::sunSize) * degreesToRadians;
    program.set("uDisc", Vec2(discRadius, discRadius > 0 ? sky.number(property::sunGlow) : 0));
    program.set("uClouds", sky.number(property::clouds));
    program.set("uCloudColor", sky.color(property::cloudColor).rgb());
    program.set("uCloudShade", sky.color(property::cloudShade).rgb());
    program.set("uStars", sky.number(property::stars));
    program.set("uExposure", sky.number(property::exposure, 1));
    noiseTexture().bind();
    gpu::setState(gpu::Blend::Opaque, gpu::Depth::Test);
    // Below the horizon there is only haze, which the clear has painted already. Testing depth there cost 2.5% of a
    // ride's picture.
    if (hazeBelowHorizon())
        coverPolygon(aboveHorizon(unproject));
    else
        coverTarget();
}

std::optional<Vec3> SurfacePainter::hazeBelowHorizon() const
{
    const Material* sky = air_.sky.get();
    if (!sky || list_.camera.orthographicSize > 0 ||
        air_.fogDensity * sky->number(property::fog, 1) < thinnestHidingFog)
        return std::nullopt;
    return grade_.apply(air_.fogColor.rgb());  // as `setHaze` gives it
}

}  // namespace pellion::shading
