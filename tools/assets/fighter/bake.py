"""Samples the solved motion into a skeleton in the game's format.

Each joint has a leaf bone for its pictures, so that mirroring and foreshortening never reach a child. The six bones
that carry boxes hang from the root instead: the hurt boxes stand still and the limb boxes stay level, which keeps the
reach of every strike what the move table says, whatever the poses are.
"""

from . import wardrobe
from .body import heading, solve
from .motion import STANCE, live_hits, named_pose, pose_at
from .sources import animations, table

MASTER_SKIN = "Karateka_Heavy_Master"
SHADOW_SLOT = {"name": "Shadow", "bone": "Ground_Art", "attachment": "shadow"}
SAMPLES_PER_SECOND = 100
# How far a curve may stray from the samples when keys are left out.
TOLERANCES = {"position": 0.015, "rotation": 0.15, "scale": 0.005}
# An angle that changes this much between samples is a picture being swapped, not a motion.
ANGLE_JUMP = 50


def _short_way(degrees):
    return (degrees + 180) % 360 - 180


def _local_bones(body):
    """The parent, position, rotation and scale of every bone that moves."""
    bones = {}
    for name, parent in table("rig")["joints"].items():
        part = body.parts[name]
        position, angle = part.position, part.angle
        if parent != "root":
            position = (position - body.parts[parent].position) / heading(body.parts[parent].angle)
            angle -= body.parts[parent].angle
        bones[name] = (parent, position, angle, 1 + 1j)
        bones[f"{name}_Art"] = (name, 0j, 0, part.scale)
    for limb, bone in table("rig")["limbBones"].items():
        bones[bone] = ("root", body.tips[limb], 0, 1 + 1j)
    return bones


def _setup_bones(setup):
    bones = [{"name": "root"}]
    for name, (parent, position, angle, scale) in _local_bones(setup).items():
        values = {"x": position.real, "y": position.imag, "rotation": angle, "scaleX": scale.real, "scaleY": scale.imag}
        bones.append({"name": name, "parent": parent, **{key: round(value, 3) for key, value in values.items()}})
    for box in table("rig")["hurtBoxes"].values():
        x, y = box["at"]
        bones.append({"name": box["bone"], "parent": "root", "x": x, "y": y, "rotation": box["rotation"]})
    return bones


def _box_slots():
    rig = table("rig")
    hurt = [{"name": slot, "bone": box["bone"], "attachment": "open"} for slot, box in rig["hurtBoxes"].items()]
    return hurt + [{"name": f"{limb}_Box", "bone": bone} for limb, bone in rig["limbBones"].items()]


def _slots(body):
    slots = table("rig")["slots"]
    pictures = [
        {"name": name, "bone": f"{slots[name]['joint']}_Art", "attachment": body.attachments[name]}
        for name in body.order
    ]
    return [SHADOW_SLOT, *pictures, *_box_slots()]


def _polygon(rectangle, origin=0j, rotation=0):
    left, bottom, right, top = rectangle
    corners = [complex(left, bottom), complex(right, bottom), complex(right, top), complex(left, top)]
    local = [(corner - origin) / heading(rotation) for corner in corners]
    return {"box": [round(value, 3) for point in local for value in (point.real, point.imag)]}


def _box_skin():
    rig = table("rig")
    skin = {f"{limb}_Box": {"strike": _polygon(rig["limbBox"])} for limb in rig["limbBones"]}
    for slot, box in rig["hurtBoxes"].items():
        skin[slot] = {name: _polygon(box[name], complex(*box["at"]), box["rotation"]) for name in ("open", "guard")}
    return skin


def _skins():
    skins = wardrobe.skins()
    rig = table("rig")
    master = {
        slot: {name: wardrobe.worn_picture(rig["outfit"], slot, name) for name in described["attachments"]}
        for slot, described in rig["slots"].items()
    }
    # The game sizes its table of 34 rows by this skin, and two of those rows name the same attachment.
    master["R_Fist"]["R_Fist"] = master["L_Fist"]["Skin_Color"]
    described = {
        name: {slot: {key: each.attachment() for key, each in pictures.items()} for slot, pictures in slots.items()}
        for name, slots in {MASTER_SKIN: master, **skins}.items()
    }
    shadow = {"image": "fighter/shadow", "x": 0, "y": 0.2, "width": rig["sizes"]["shadowWidth"], "height": 3.6}
    return {"default": {**_box_skin(), "Shadow": {"shadow": shadow}}, **described}


def _thinned(keys, tolerance):
    """The keys that it takes for straight lines to stay within a tolerance of all of them."""
    first, last = keys[0], keys[-1]

    def error(key):
        t = (key[0] - first[0]) / (last[0] - first[0])
        return max(abs(a + (b - a) * t - value) for a, b, value in zip(first[1:], last[1:], key[1:]))

    worst = max(range(len(keys)), key=lambda index: error(keys[index]))
    if error(keys[worst]) <= tolerance:
        return [first, last]
    return _thinned(keys[: worst + 1], tolerance)[:-1] + _thinned(keys[worst:], tolerance)


def _jumps(channel, key, following):
    if channel == "rotation":
        return abs(following[1] - key[1]) > ANGLE_JUMP
    return channel == "scale" and key[1] * following[1] < 0


def _timeline(channel, keys):
    """Thins the keys out. A mirroring or a swap is a step, as a picture must not shrink or spin through it."""
    runs = [[keys[0]]]
    for key, following in zip(keys, keys[1:]):
        if _jumps(channel, key, following):
            runs.append([])
        runs[-1].append(following)
    timeline = []
    for run in runs:
        if timeline:
            timeline[-1].append("step")
        kept = _thinned(run, TOLERANCES[channel]) if len(run) > 1 else run
        timeline += [[round(value, 4) for value in key] for key in kept]
    return timeline


def _bone_timelines(times, bodies, setup):
    frames = [_local_bones(body) for body in bodies]
    timelines = {}
    for name, (_, rest_position, rest_angle, rest_scale) in _local_bones(setup).items():
        channels = {"position": [], "rotation": [], "scale": []}
        for time, frame in zip(times, frames):
            _, position, angle, scale = frame[name]
            channels["position"].append([time, (position - rest_position).real, (position - rest_position).imag])
            channels["rotation"].append([time, _short_way(angle - rest_angle)])
            channels["scale"].append([time, scale.real / rest_scale.real, scale.imag / rest_scale.imag])
        moving = {
            channel: _timeline(channel, keys)
            for channel, keys in channels.items()
            if any(abs(value - rest) > TOLERANCES[channel] for key in keys for value, rest in zip(key[1:], keys[0][1:]))
        }
        if moving:
            timelines[name] = moving
    return timelines


def _changes(times, values, rest):
    """Keys for the moments at which a value is not what it was before."""
    return [[round(time, 4), value] for time, value, before in zip(times, values, [rest, *values]) if value != before]


def box_attachments(name, at):
    """What each box slot shows at a fraction of an animation."""
    rig = table("rig")
    hurt = "guard" if animations()[name].get("guards") else "open"
    live = [hit["limb"] for hit in live_hits(name, at)]
    limbs = {f"{limb}_Box": "strike" if limb in live else None for limb in rig["limbBones"]}
    return {**dict.fromkeys(rig["hurtBoxes"], hurt), **limbs}


def _fractions(animation):
    """The moments to sample: evenly spaced ones, and the exact ends of every hit."""
    count = round(animation["duration"] * SAMPLES_PER_SECOND)
    exact = [at for hit in animation["hits"] for at in hit["window"]]
    even = [index / count for index in range(count + 1)]
    return sorted(exact + [at for at in even if all(abs(at - other) > 0.3 / count for other in exact)])


def _draw_order(body):
    return [slot["name"] for slot in _slots(body)]


def _animation(name, setup):
    animation = animations()[name]
    fractions = _fractions(animation)
    times = [at * animation["duration"] for at in fractions]
    bodies = [solve(pose_at(name, at)) for at in fractions]
    shown = [{**body.attachments, **box_attachments(name, at)} for at, body in zip(fractions, bodies)]
    slots = {
        slot["name"]: _changes(times, [each[slot["name"]] for each in shown], slot.get("attachment"))
        for slot in _slots(setup)
        if slot["name"] in shown[0]
    }
    baked = {
        "duration": animation["duration"],
        "bones": _bone_timelines(times, bodies, setup),
        "slots": {slot: {"attachment": keys} for slot, keys in slots.items() if keys},
    }
    order = _changes(times, [_draw_order(body) for body in bodies], _draw_order(setup))
    return {**baked, "order": order} if order else baked


def skeleton():
    setup = solve(named_pose(STANCE))
    return {
        "bones": _setup_bones(setup),
        "slots": _slots(setup),
        "skins": _skins(),
        "animations": {name: _animation(name, setup) for name in animations()},
    }
