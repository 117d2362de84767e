"""Fills in the frames between key poses."""

from dataclasses import fields, replace

from studio.catalogue import Limb

from .skeleton import Foot, Pose, Skeleton, cos

STEP_HEIGHT = 16
SWISH_SPEED = 30  # the degrees in a frame from which the bat leaves streaks


def _slope(times, values, i):
    """Level at the ends and wherever a value turns or rests, so that nothing overshoots and planted feet stay put."""
    if i in (0, len(times) - 1):
        return 0
    before, after = ((values[k + 1] - values[k]) / (times[k + 1] - times[k]) for k in (i - 1, i))
    return 2 * before * after / (before + after) if before * after > 0 else 0


def _value_at(frame, times, values):
    if values[0] is None:
        return None
    if isinstance(values[0], tuple):
        parts = [_value_at(frame, times, channel) for channel in zip(*values)]
        return Foot(*parts) if isinstance(values[0], Foot) else tuple(parts)
    i = max(k for k in range(len(times) - 1) if times[k] <= frame)
    span, change = times[i + 1] - times[i], values[i + 1] - values[i]
    t = (frame - times[i]) / span
    leaving, arriving = (_slope(times, values, k) * span for k in (i, i + 1))
    return values[i] + change * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t)


def _stepping(before, pose, after):
    """The pose with the foot that is travelling faster off the ground."""

    def travel(name):
        foot, others = getattr(pose, name), (getattr(before, name), getattr(after, name))
        return min(abs(foot.x - other.x) + abs(foot.z - other.z) for other in others)

    name = max(("front_foot", "back_foot"), key=travel)
    foot = getattr(pose, name)
    return replace(pose, **{name: foot._replace(lift=max(foot.lift, min(STEP_HEIGHT, travel(name))))})


def poses(start, keys):
    """A pose for each frame. `keys` gives, by frame, what has changed since the key before."""
    times, held = [0, *keys], [start]
    for changes in keys.values():
        held.append(replace(held[-1], **changes))
    frames = [
        Pose(**{f.name: _value_at(frame, times, [getattr(pose, f.name) for pose in held]) for f in fields(Pose)})
        for frame in range(times[-1] + 1)
    ]
    return [frames[0], *map(_stepping, frames, frames[1:], frames[2:]), frames[-1]]


def animate(start, keys):
    """Each frame's limbs, in room units."""
    frames, last_swing = [], start.swing
    for pose in poses(start, keys):
        skeleton = Skeleton(pose)
        limbs = [skeleton.shadow(), *skeleton.limbs()]
        if last_swing - pose.swing > SWISH_SPEED:
            bat = next(i for i, limb in enumerate(limbs) if limb.slot == "bat")
            limbs.insert(bat, Limb("swish", *skeleton.grip[:2], pose.swing, 1, cos(pose.tilt)))
        frames.append(limbs)
        last_swing = pose.swing
    return frames
