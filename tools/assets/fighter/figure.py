"""A posed, dressed fighter as SVG: what the <fighter/> tag of a drawing stands for."""

from functools import cache

from .body import heading, solve
from .motion import STANCE, named_pose, pose_at
from .sources import art_digest, motion_digest, table
from .wardrobe import DRAWING_UNITS, worn_picture

# The height of the stance in skeleton units, and the middle of the face seen from the skull's joint.
HEIGHT = 30
FACE = 0.3 + 1.9j
# The leading side faces away from the viewer and is drawn first.
FAR_SIDE = "L_"
LIMBS = {"Fist": ("Fist", "Glove", "Low_Arm", "Up_Arm"), "Foot": ("Foot", "Low_Leg", "Up_Leg")}


def digest():
    """Changes whenever a figure may."""
    return art_digest() + motion_digest()


def _outfit(given):
    outfit = dict(table("rig")["outfit"])
    if "set" in given:
        worn = {each["name"]: each for each in table("wardrobe")["sets"]}[given["set"]]
        outfit.update({item: worn[item]["equipName"] for item in ("kimono", "gloves", "feet")})
    return {**outfit, **{item: given[item] for item in outfit if item in given}}


@cache
def _body(pose, animation, at):
    return solve(pose_at(animation, at) if animation else named_pose(pose))


def _placed(part, picture, filter_id=None):
    position = part.position * DRAWING_UNITS
    transform = f"translate({position.real:.2f} {-position.imag:.2f}) rotate({-part.angle:.2f})"
    filtered = f' filter="url(#{filter_id})"' if filter_id else ""
    scale = f"scale({part.scale.real:.3f} {part.scale.imag:.3f})"
    return f'<g transform="{transform} {scale}"{filtered}>{picture.content()}</g>'


def _limb(tip):
    """The slots of the limb that ends in a fist or foot slot such as "R_Foot"."""
    side, end = tip.split("_")
    return {f"{side}_{part}" for part in LIMBS[end]}


def _part_filter(given, slot):
    """With a `silhouette`, each part is drawn through the filter of that name followed by "-strike" for the limb that
    `strike` names, or else by "-far" or "-near" for the side that it is on."""
    if "silhouette" not in given:
        return None
    if "strike" in given and slot in _limb(given["strike"]):
        kind = "strike"
    else:
        kind = "far" if slot.startswith(FAR_SIDE) else "near"
    return f'{given["silhouette"]}-{kind}'


def draw(given):
    """The SVG for the attributes of a <fighter/> tag, which docs/assets.md lists."""
    body = _body(given.get("pose", STANCE), given.get("animation"), given.get("at", 0))
    outfit, slots = _outfit(given), table("rig")["slots"]
    shown = given["only"].split() if "only" in given else outfit
    pictures = [
        _placed(
            body.parts[slots[slot]["joint"]],
            worn_picture(outfit, slot, body.attachments[slot]),
            _part_filter(given, slot),
        )
        for slot in body.order
        if slots[slot]["item"] in shown or slot in shown
    ]
    skull = body.parts["Skull"]
    anchor = {"floor": 0j, "face": skull.position + FACE * heading(skull.angle)}[given.get("anchor", "floor")]
    scale = given.get("height", HEIGHT * DRAWING_UNITS) / (HEIGHT * DRAWING_UNITS)
    mirror = {"right": 1, "left": -1}[given.get("facing", "right")]
    transform = (
        f"translate({given.get('x', 0)} {given.get('y', 0)}) scale({scale * mirror:.4f} {scale:.4f}) "
        f"translate({-anchor.real * DRAWING_UNITS:.2f} {anchor.imag * DRAWING_UNITS:.2f})"
    )
    return f'<g transform="{transform}">{"".join(pictures)}</g>'
