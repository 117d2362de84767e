"""Turns a pose into limbs.

The skeleton is solid: x and y are the room's, and z comes towards us, out to the off side. Bones keep their
length, and look shorter only as they point along z. Angles are in degrees. A `turn` is 0 when facing us, 90 when
facing the bowler on the left and 180 when facing away."""

import math
from dataclasses import dataclass
from typing import NamedTuple

from studio.catalogue import Limb

from .gear import SWEET_SPOT
from .pieces import FOOT_TURNS, FOREARM, LENGTHS, SHIN, THIGH, TORSO_TURNS, UPPER_ARM

GROUND = 1125
GROUND_SLOPE = 0.16  # how much lower in the picture the ground lies for each unit that it comes nearer
HAND_SPACING = 25  # from the middle of the grip to each hand
FACE_CLEARANCE = 72  # an arm must be this far in front of the chest to hide the face
SHRUG = 16  # how far a shoulder follows its hand


class Vec(NamedTuple):
    x: float
    y: float
    z: float = 0.0

    def __add__(self, other):
        return Vec(*(a + b for a, b in zip(self, other)))

    def __sub__(self, other):
        return Vec(*(a - b for a, b in zip(self, other)))

    def __mul__(self, factor):
        return Vec(*(a * factor for a in self))

    def dot(self, other):
        return sum(a * b for a, b in zip(self, other))

    def length(self):
        return math.hypot(*self)

    def unit(self):
        return self * (1 / self.length())

    def turned(self, angle):
        """Turned anticlockwise in the picture."""
        return Vec(self.x * cos(angle) + self.y * sin(angle), self.y * cos(angle) - self.x * sin(angle), self.z)

    def angle(self):
        """Anticlockwise in the picture from straight down."""
        return math.degrees(math.atan2(self.x, self.y))


class Foot(NamedTuple):
    x: float  # of the ball of the foot, which it pivots on
    z: float
    turn: float
    heel: float = 0  # the angle that the heel is raised by
    lift: float = 0


@dataclass(frozen=True)
class Pose:
    """The front limbs are those nearer the bowler in the stance; the front hand is the top one on the handle."""

    hips: tuple
    lean: float  # of the spine, towards the bowler
    bow: float  # of the spine, towards us
    turn: float  # of the chest
    look: float  # the head's turn
    nod: float  # chin down
    front_foot: Foot
    back_foot: Foot
    grip: tuple  # the point between the hands
    swing: float  # where the bat points: 0 down, 90 to the stumps, -90 to the bowler
    tilt: float  # of the bat, towards us
    front_elbow: tuple  # the way that it points
    back_elbow: tuple
    front_hand: tuple = None  # where it is, if it has let go of the bat
    back_hand: tuple = None


def sin(angle):
    return math.sin(math.radians(angle))


def cos(angle):
    return math.cos(math.radians(angle))


def signed(angle):
    """The same angle, from -180 to 180."""
    return (angle + 180) % 360 - 180


def nearest(value, choices):
    return min(choices, key=lambda choice: abs(choice - value))


def bat_direction(swing, tilt):
    return Vec(sin(swing) * cos(tilt), cos(swing) * cos(tilt), sin(tilt))


def middle_joint(root, end, first, second, pointing):
    """Where the knee or elbow is, between bones of the lengths `first` and `second`."""
    span = min((end - root).length(), first + second)
    axis = (end - root).unit()
    along = (first**2 - second**2 + span**2) / (2 * span)
    outward = (pointing - axis * pointing.dot(axis)).unit()
    return root + axis * along + outward * math.sqrt(max(0, first**2 - along**2))


def bone(name, start, end, length):
    """The piece `name` laid from start to end, in the drawing whose length is nearest."""
    seen = 100 * max(0.25, math.hypot(end.x - start.x, end.y - start.y) / length)
    drawn = nearest(seen, LENGTHS)
    return Limb(f"{name}_{drawn}", start.x, start.y, (end - start).angle(), 1, seen / drawn)


class Leg:
    def __init__(self, foot):
        self.foot = foot
        turn = signed(foot.turn)
        self.flip = -1 if turn < -22 else 1
        self.from_behind = abs(turn) > 125
        self.view = nearest(min(abs(turn), 180 - abs(turn)), FOOT_TURNS)
        self.floor = GROUND + foot.z * GROUND_SLOPE
        self.pitch = foot.heel * self.flip * sin(self.view)
        to_ankle = Vec(self.flip * {0: 0, 45: 42, 90: 58}[self.view], -32).turned(self.pitch)
        self.ankle = Vec(foot.x, self.floor - foot.lift, foot.z - 30 * cos(foot.turn)) + to_ankle

    def hang_from(self, hip):
        self.hip = hip
        pointing = Vec(-sin(self.foot.turn), -0.1, cos(self.foot.turn)).turned(self.pitch * 0.6)
        self.knee = middle_joint(hip, self.ankle, THIGH, SHIN, pointing)

    def thigh(self, name="thigh"):
        return bone(name, self.hip, self.knee, THIGH)

    def lower(self):
        shin = self.ankle - self.knee
        seen = math.hypot(shin.x, shin.y) / SHIN
        pad = Limb(f"pad{180 if self.from_behind else self.view}", *self.knee[:2], shin.angle(), self.flip, seen)
        boot = Limb(f"boot{self.view}", self.ankle.x, self.ankle.y, self.pitch, self.flip)
        bend = signed(self.thigh().angle - pad.angle)
        flap = Limb(f"flap{self.view}", self.knee.x, self.knee.y, pad.angle + bend * 0.55, self.flip)
        return [boot, pad] if self.from_behind else [boot, flap, pad]


class Skeleton:
    """A pose with its joints worked out. Hips sink until the feet reach the ground, and the bat is drawn in until
    both hands reach it."""

    def __init__(self, pose):
        self.pose = pose
        self._stand()
        self.waist = self.hips + Vec(0, -24).turned(pose.lean * 0.8)
        self.direction = bat_direction(pose.swing, pose.tilt)
        self._take_hold()

    def _stand(self):
        pose = self.pose
        self.legs = [Leg(pose.front_foot), Leg(pose.back_foot)]
        hip_turn = min(pose.turn * 0.85, 65)  # any further, and the legs would cross
        across = Vec(27 * cos(hip_turn), 0, 27 * sin(hip_turn)).turned(pose.lean / 3)
        offsets = (across * -1, across)
        self.hips = Vec(*pose.hips)
        for leg, offset in zip(self.legs, offsets):
            span = leg.ankle - self.hips - offset
            drop = math.sqrt(max(0, (THIGH + SHIN - 1) ** 2 - span.x**2 - span.z**2))
            self.hips += Vec(0, max(0, span.y - drop))
        for leg, offset in zip(self.legs, offsets):
            leg.hang_from(self.hips + offset)

    def on_spine(self, height, across=0):
        pose = self.pose
        offset = Vec(across * cos(pose.turn), -height * cos(pose.bow), across * sin(pose.turn) + height * sin(pose.bow))
        return self.waist + offset.turned(pose.lean)

    def _take_hold(self):
        pose = self.pose
        sockets = [self.on_spine(146, across) for across in (-58, 58)]
        free = (pose.front_hand, pose.back_hand)
        top = self.direction * -HAND_SPACING
        offsets = (top, top if any(free) else top * -1)
        self.grip = Vec(*pose.grip)
        for _ in range(8):
            for socket, offset, let_go in zip(sockets, offsets, free):
                span = self.grip + offset - socket
                if not let_go:
                    self.grip -= span.unit() * max(0, span.length() - (UPPER_ARM + FOREARM + SHRUG))
        self.hands = [Vec(*let_go) if let_go else self.grip + offset for let_go, offset in zip(free, offsets)]
        self.shoulders = [
            socket + (hand - socket) * (SHRUG / (UPPER_ARM + FOREARM + SHRUG))
            for socket, hand in zip(sockets, self.hands)
        ]
        self.elbows = [
            middle_joint(shoulder, hand, UPPER_ARM, FOREARM, Vec(*pointing))
            for shoulder, hand, pointing in zip(self.shoulders, self.hands, (pose.front_elbow, pose.back_elbow))
        ]

    def shadow(self):
        places = [self.hips.x, self.on_spine(150).x, *(leg.ankle.x for leg in self.legs)]
        left, right = min(places) - 110, max(places) + 90
        floor = sum(leg.floor for leg in self.legs) / 2
        return Limb("shadow", (left + right) / 2, floor + 2, 0, (right - left) / 200, 1.4)

    def lower_body(self):
        far, near = sorted(self.legs, key=lambda leg: leg.knee.z + leg.hip.z)
        width = 1 - 0.18 * abs(sin(self.pose.turn))
        seat_ink, seat = (Limb(slot, *self.hips[:2], self.pose.lean * 0.8, width) for slot in ("seat_ink", "seat"))
        backing = [seat_ink, far.thigh("thigh_ink"), near.thigh("thigh_ink")]
        return [*backing, far.thigh(), *far.lower(), seat, near.thigh(), *near.lower()]

    def head(self):
        pose = self.pose
        flip = -1 if signed(pose.look) < -22 else 1
        view = nearest(abs(signed(pose.look)), (0, 45, 90, 135))
        angle = pose.nod * flip
        rise = Vec(-9 * sin(pose.look), -66 + pose.bow * 0.45).turned(pose.lean * 0.3 + angle * 0.6)
        centre = self.on_spine(190) + rise
        return Limb(f"head{view}", centre.x, centre.y, angle, flip)

    def _arms_and_bat(self, chest):
        """Each with its depth."""
        pose = self.pose
        sweet_spot = self.grip + self.direction * SWEET_SPOT
        yield self.grip.z, Limb("bat", sweet_spot.x, sweet_spot.y, pose.swing, 1, cos(pose.tilt))
        free = (pose.front_hand, pose.back_hand)
        for shoulder, elbow, hand, let_go in zip(self.shoulders, self.elbows, self.hands, free):
            arm_depth = shoulder.z * 0.7 + elbow.z * 0.3 + 12
            forearm_depth = max(arm_depth, (elbow.z + hand.z) / 2) + 0.1
            yield min(arm_depth, chest) - 0.2, bone("arm_ink", shoulder, elbow, UPPER_ARM)
            yield arm_depth, bone("arm", shoulder, elbow, UPPER_ARM)
            if arm_depth < chest < forearm_depth:
                yield arm_depth - 0.1, bone("forearm_ink", elbow, hand, FOREARM)
            yield forearm_depth, bone("forearm", elbow, hand, FOREARM)
            angle = (hand - elbow).angle() - 90 if let_go else pose.swing
            wrist_side = 1 if (elbow - hand).turned(-angle).x < 0 else -1
            depth = forearm_depth if let_go else max(forearm_depth, self.grip.z)
            yield depth + 0.1, Limb("glove", hand.x, hand.y, angle, wrist_side)

    def upper_body(self):
        """The limbs behind the legs, and those in front of them."""
        pose = self.pose
        chest = self.on_spine(146).z
        neck, shirt = (
            Limb(slot, *self.waist[:2], pose.lean, 1, cos(pose.bow))
            for slot in ("neck", f"shirt{nearest(pose.turn, TORSO_TURNS) % 360}")
        )
        layers = [(chest, neck), (chest, shirt), (chest + FACE_CLEARANCE, self.head()), *self._arms_and_bat(chest)]
        layers.sort(key=lambda layer: layer[0])
        behind = [limb for depth, limb in layers if depth < chest]
        return behind, [limb for _, limb in layers[len(behind) :]]

    def limbs(self):
        behind, in_front = self.upper_body()
        return behind + self.lower_body() + in_front
