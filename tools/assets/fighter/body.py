"""Turns a pose into placed body parts. Points are complex numbers, x + yj, in skeleton units."""

import cmath
import math
from dataclasses import dataclass, field

from .sources import table

SIDES = ("L", "R")
# The turn at which the torso is drawn, and how narrow it gets when it is seen from the side.
DRAWN_TURN = 50
PROFILE_WIDTH = 0.8
# A chest or face counts as turned away once the sine of its turn is below this.
AWAY = -0.2
# A limb that lands a hit is this straight; fully straight, its joint would jitter.
LOCKED = 0.995
# A standing foot that is pitched down further than this bends at the toes.
HEEL_UP = -12
# An elbow skips the part of its swing in which the upper arm would point at the viewer and shrink to nothing.
LEAST_ELBOW = 0.65
SHADOW_MARGIN = 10
SHADOW_HALVING_HEIGHT = 20


@dataclass
class Part:
    """A joint's place and angle, and the scale of the pictures on it."""

    position: complex
    angle: float = 0
    scale: complex = 1 + 1j


@dataclass
class Body:
    parts: dict = field(default_factory=dict)
    attachments: dict = field(default_factory=dict)
    tips: dict = field(default_factory=dict)
    order: list = field(default_factory=list)


def heading(degrees):
    return cmath.rect(1, math.radians(degrees))


def _angle(vector):
    return math.degrees(cmath.phase(vector))


def _size(name):
    return table("rig")["sizes"][name]


def _sign(value):
    return 1 if value >= 0 else -1


def _on_spine(pose, across, up):
    return complex(*pose["hips"]) + complex(across, up) * heading(-pose["lean"])


def _sideways(pose, side):
    """How far a side of the body is ahead of the spine, from -1 to 1."""
    return heading(pose["turn"]).imag * (1 if side == "L" else -1)


def _shoulder(pose, side):
    return _on_spine(pose, _size("shoulderSpread") * _sideways(pose, side), _size("shoulderHeight"))


def _hip(pose, side):
    return _on_spine(pose, _size("hipSpread") * _sideways(pose, side), 0)


def _knuckles(pose, side):
    return _on_spine(pose, 0, _size("shoulderHeight")) + complex(*pose[f"{side}_hand"])


def _toes_bent(pose, side):
    _, lift, pitch = pose[f"{side}_foot"]
    return pose[f"{side}_ball"] > 0.5 or (lift < 0.8 and pitch < HEEL_UP)


def _sole(pose, side):
    """The heel, ball and toes, seen from the ankle."""
    pitch = heading(pose[f"{side}_foot"][2])
    points = [complex(*point) * pitch for point in _size("bentSole" if _toes_bent(pose, side) else "sole")]
    return [complex(point.real * _sign(pose[f"{side}_toes"]), point.imag) for point in points]


def _ankle(pose, side):
    x, lift, _ = pose[f"{side}_foot"]
    return complex(x, lift - min(point.imag for point in _sole(pose, side)))


def _foot_tip(pose, side):
    sole = _sole(pose, side)
    return _ankle(pose, side) + complex(max(point.real for point in sole), sum(sole).imag / len(sole))


def _grounded(pose):
    """The pose with its hips lowered as far as it takes for a standing leg to reach the floor."""
    x, y = pose["hips"]
    for side in SIDES:
        leg = _hip(pose, side) - _ankle(pose, side)
        height = math.sqrt(max((LOCKED * sum(_size("leg"))) ** 2 - leg.real**2, 0))
        slack = 3 * max(pose[f"{side}_foot"][1], 0)
        y = min(y, pose["hips"][1] + height + slack - leg.imag)
    return {**pose, "hips": [x, y]}


def aimed(pose, hit):
    """The pose with the hit's limb straight and its tip exactly on the target. The hips travel to allow that."""
    side, limb = hit["limb"].split("_")
    target = complex(hit["tip"], table("rig")["targets"][hit["target"]])
    pose = dict(pose)
    for _ in range(4):
        if limb == "Fist":
            span, length = target - _shoulder(pose, side), sum(_size("arm"))
        else:
            miss = target - _foot_tip(pose, side)
            x, lift, pitch = pose[f"{side}_foot"]
            pose[f"{side}_foot"] = [x + miss.real, lift + miss.imag, pitch]
            span, length = _ankle(pose, side) - _hip(pose, side), sum(_size("leg"))
        travel = span.real - math.sqrt((LOCKED * length) ** 2 - span.imag**2)
        pose = _grounded({**pose, "hips": [pose["hips"][0] + travel, pose["hips"][1]]})
    if limb == "Fist":
        hand = complex(*pose[f"{side}_hand"]) + target - _knuckles(pose, side)
        pose[f"{side}_hand"] = [hand.real, hand.imag]
    return pose


def _limb(start, end, lengths, bend):
    """Two parts that reach from start to end, and where they do end.

    A bend of 1 puts the joint to the left of that line and -1 to the right. In between the joint swings through the
    depth of the picture, which foreshortens the parts.
    """
    upper, lower = lengths
    direction = (end - start) / abs(end - start)
    distance = min(max(abs(end - start), abs(upper - lower) + 0.5), upper + lower)
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    joint = start + direction * complex(along, bend * math.sqrt(max(upper**2 - along**2, 0)))
    end = start + direction * distance
    first = Part(start, _angle(joint - start), complex(abs(joint - start) / upper, 1))
    second = Part(joint, _angle(end - joint), complex(abs(end - joint) / lower, 1))
    return first, second, end


def _place_trunk(body, pose):
    turn, look = heading(pose["turn"]), heading(pose["look"])
    facing, back = _sign(turn.real), turn.imag < AWAY
    width = PROFILE_WIDTH + (1 - PROFILE_WIDTH) * abs(turn.imag) / heading(DRAWN_TURN).imag
    body.parts["Trunk"] = Part(_on_spine(pose, 0, 0), -pose["lean"], complex(facing * width, 1))
    neck_x, neck_y = _size("neck")
    nod = pose["lean"] * 0.4 + pose["nod"]
    body.parts["Skull"] = Part(_on_spine(pose, neck_x * facing, neck_y), -nod, complex(_sign(look.real), 1))
    knot_x, knot_y = _size("knot")
    swing = pose["tails"] - pose["lean"] * 0.3
    body.parts["Knot"] = Part(_on_spine(pose, knot_x * turn.real, knot_y), swing, complex(facing, 1))
    body.attachments["Torso"] = "Torso_Back" if back else "Torso"
    body.attachments["Belt_Front"] = "Belt_Back" if back else "Belt_Front"
    body.attachments["Head"] = "Head_Back" if look.imag < AWAY else "Head"


def _place_arm(body, pose, side):
    elbow = pose[f"{side}_elbow"]
    bend = -_sign(elbow) * max(abs(elbow), LEAST_ELBOW)
    upper, lower, end = _limb(_shoulder(pose, side), _knuckles(pose, side), _size("arm"), bend)
    body.parts.update({f"{side}_Arm": upper, f"{side}_Forearm": lower})
    body.tips[f"{side}_Fist"] = end
    rotated = "_Rotated" if pose[f"{side}_twist"] > 0.5 else ""
    body.attachments[f"{side}_Glove"] = f"{side}_Glove{rotated}"
    body.attachments[f"{side}_Fist"] = f"Skin_Color{rotated}" if side == "L" else "R_Fist_Rotated"


def _place_leg(body, pose, side):
    upper, lower, ankle = _limb(_hip(pose, side), _ankle(pose, side), _size("leg"), pose[f"{side}_knee"])
    toes = pose[f"{side}_toes"]
    view = "front" if abs(toes) < 0.4 else "bent" if _toes_bent(pose, side) else "flat"
    pitch = 0 if view == "front" else pose[f"{side}_foot"][2] * _sign(toes)
    foot = Part(ankle, pitch, complex(_sign(toes), 1))
    body.parts.update({f"{side}_Thigh": upper, f"{side}_Shin": lower, f"{side}_Ankle": foot})
    body.tips[f"{side}_Foot"] = _foot_tip(pose, side)
    pictures = table("rig")["slots"][f"{side}_Foot"]["attachments"]
    body.attachments[f"{side}_Foot"] = next(name for name, drawing in pictures.items() if drawing == f"foot_{view}")


def _place_shadow(body, pose):
    """It spans the feet and the head, and shrinks under a jump."""
    spread = [body.parts[name].position.real for name in ("L_Ankle", "R_Ankle", "Skull")]
    size = 1 / (1 + max(min(pose["L_foot"][1], pose["R_foot"][1]), 0) / SHADOW_HALVING_HEIGHT)
    width = (max(spread) - min(spread) + SHADOW_MARGIN) / _size("shadowWidth")
    body.parts["Ground"] = Part(complex((max(spread) + min(spread)) / 2 + 1, 0), 0, complex(width * size, size))


def _order(pose):
    """The picture slots, back to front."""
    turn = heading(pose["turn"])
    far, near = SIDES if turn.real >= 0 else reversed(SIDES)
    arm = {side: [f"{side}_{name}" for name in ("Up_Arm", "Fist", "Low_Arm", "Glove")] for side in SIDES}
    leg = {side: [f"{side}_{name}" for name in ("Foot", "Low_Leg", "Up_Leg")] for side in SIDES}
    trunk = [*leg[far], *leg[near], "Neck", "Torso", "Belt"]
    trunk.insert(0 if turn.imag < AWAY else len(trunk), "Belt_Front")
    return [*arm[far], *trunk, "Head", *arm[near]]


def solve(pose):
    pose = _grounded(pose)
    firsts = {name: next(iter(slot["attachments"])) for name, slot in table("rig")["slots"].items()}
    body = Body(attachments=firsts, order=_order(pose))
    _place_trunk(body, pose)
    for side in SIDES:
        _place_arm(body, pose, side)
        _place_leg(body, pose, side)
    _place_shadow(body, pose)
    return body
