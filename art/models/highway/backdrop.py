"""The far scenery that rings the camera."""

from kit import Material, Mesh, Node, Vector, export, merge, mix

BACKDROP = Material("backdrop", shader="backdrop")
SHADE = "#9caede"
TOWARD_SUN = Vector((-0.7, 0.55, -0.45)).normalized()


def ring(make, bearings, distance):
    """make(bearing) stood at each bearing, in degrees to the right of the road ahead."""
    return merge(make(bearing).move(z=distance).rotate(y=bearing) for bearing in bearings)


def _lit(face, haze, distance):
    light = mix(SHADE, "#ffffff", face.normal.dot(TOWARD_SUN) * 1.25)
    colors = (mix([a * b for a, b in zip(color, light)], haze, distance) for color in face.colors)
    return face._replace(colors=tuple(colors), material=BACKDROP)


def export_backdrop(environment, haze, layers):
    """Each layer is (mesh, how much of the colour `haze` it takes on). The material is unlit, so light is baked in."""
    def finished(mesh, distance):
        seen = mesh.keep(lambda face: face.normal.dot(face.centre) < 0)
        return Mesh(_lit(face, haze, distance) for face in seen.faces)

    export(Node("backdrop", merge(finished(*layer) for layer in layers)), f"road/{environment}_backdrop")
