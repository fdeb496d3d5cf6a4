"""Records the arena's tutorial clips from real play: the autopilot rides a match, and playtest takes the pictures."""

import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SIZE = "768x432"
STEPS_PER_PICTURE = 3  # of the game's 60 a second

# Each clip is a list of shots: its level, what happens in it, and the seconds shown before and after that.
# The panel's tips speak of trails during the second clip's first 8 s, and then of the goal.
CLIPS = {
    "arena_flag": [("0_3", "match.carrying == true", 4, 1.5)],
    "arena_goal": [("0_2", "match.kills > 0", 1, 5.5), ("0_2", "match.playerScore > 0", 3.5, 4)],
}


def play(level, commands):
    """Plays the level the same way every time, and returns the last answer."""
    script = "\n".join([f"match {level}", "tap giftClaimButton", "tap ok", "autopilot on", *commands])
    run = [ROOT / "build/release/playtest", "--size", SIZE, "-"]
    return subprocess.run(run, input=script, text=True, capture_output=True, check=True).stdout.splitlines()[-1]


def frame_of(level, condition):
    return json.loads(play(level, [f"until value {condition} 300", "value frame"]).removeprefix("ok "))


def record(name, shots, folder):
    count = 0
    for level, condition, before, after in shots:
        commands = [f"until value frame >= {frame_of(level, condition) - round(before * 60)} 300"]
        for _ in range(round((before + after) * 60 / STEPS_PER_PICTURE)):
            commands += [f"shot {folder}/{count:04}.png", f"wait {STEPS_PER_PICTURE / 60}"]
            count += 1
        play(level, commands)

    target = ROOT / "data/videos" / f"{name}.ogv"
    target.parent.mkdir(exist_ok=True)
    pictures = ["-framerate", str(60 // STEPS_PER_PICTURE), "-i", f"{folder}/%04d.png"]
    encoding = ["-pix_fmt", "yuv420p", "-c:v", "libtheora", "-b:v", "700k", "-g", "40"]
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", *pictures, *encoding, target], check=True)


subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, capture_output=True)
subprocess.run(["cmake", "--build", "--preset", "release", "--target", "playtest"], cwd=ROOT, check=True)
for clip, clip_shots in CLIPS.items():
    with tempfile.TemporaryDirectory() as scratch:
        record(clip, clip_shots, scratch)
