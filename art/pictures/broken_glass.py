"""The cracked screen after a crash: two blows near the corners, which leave the middle clear."""

import math
import random

WIDTH, HEIGHT = 1280, 720
RINGS = [14, 34, 62, 104, 165, 250, 360, 500]


def points(path):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in path)


def crack(path, width, opacity):
    shared = f'points="{points(path)}" fill="none" stroke-width="{width:.1f}"'
    return (f'<polyline {shared} stroke="#0b1226" opacity="{opacity / 2:.2f}" transform="translate(1 1.5)"/>'
            f'<polyline {shared} stroke="#fff" opacity="{opacity:.2f}"/>')


def spoke(chance, centre, angle, size):
    """Where one crack crosses each ring."""
    path = []
    for ring in RINGS:
        angle += chance.uniform(-0.07, 0.07)
        radius = ring * size * chance.uniform(0.8, 1.2)
        path.append((centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)))
    return path


def blow(chance, centre, size, count):
    spokes = [spoke(chance, centre, 2 * math.pi * (i + chance.random() * 0.6) / count, size) for i in range(count)]
    parts = []
    for path, neighbour in zip(spokes, spokes[1:] + spokes[:1]):
        parts.append(crack([centre] + path[:chance.randint(5, len(RINGS))], chance.uniform(1.2, 2.4), 0.85))
        for ring in range(5):
            if chance.random() < 0.95 - 0.15 * ring:
                shard = [path[ring], neighbour[ring], neighbour[ring + 1], path[ring + 1]]
                parts.append(f'<polygon points="{points(shard)}" fill="#fff" opacity="{chance.random() * 0.5 / (ring + 1):.2f}"/>')
                parts.append(crack(shard[:2], 1.2, 0.7))
    return "".join(parts)


def pictures():
    chance = random.Random(3)
    yield "ui/broken_glass", (WIDTH, HEIGHT, blow(chance, (1040, 230), 1, 15) + blow(chance, (170, 540), 0.7, 12))
