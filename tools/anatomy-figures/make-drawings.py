#!/usr/bin/env python3
"""Writes the static muscle drawings from the muscle maps' figure data, so that both show the same bodies.

Every drawing is written as fixed text pieces: an SVG document cut after each "fill:" of a region's style,
with the colour field whose colour the app splices in there. Four full-body drawings (front and back,
male and female) and per gender eight close-ups, each a crop of the same geometry that draws only the regions
of its inventory.

Usage: make-drawings.py [figures dir] [output dir]
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
FIGURES = os.path.join(ROOT, 'app/components/shared/interactive-anatomy-view/figures')
OUTPUT = os.path.join(ROOT, 'app/components/shared/anatomy-drawings/documents')

# The colour field of each muscle group of the figures.
FIELDS = {
    'Front Shoulder': 'frontShoulderColor', 'Serratus': 'serratusColor', 'Tricep': 'tricepColor',
    'Upper Chest': 'upperChestColor', 'Lat': 'latColor', 'Lower Chest': 'lowerChestColor',
    'Rear Shoulder': 'rearShoulderColor', 'Trapezius': 'trapeziusColor', 'Middle Traps': 'middleTrapsColor',
    'Upper Traps': 'upperTrapsColor', 'Bicep': 'bicepColor', 'External Rotators': 'externalRotatorsColor',
    'Quadrizeps': 'quadricepsColor', 'Hip Adductors': 'adductorsColor', 'Gluteus': 'gluteusColor',
    'Hamstrings': 'hamstringsColor', 'Obliques': 'obliquesColor', 'Side Shoulder': 'sideShoulderColor',
    'Hip Abductors': 'hipAbductorsColor', 'Forearm Flexors': 'forearmFlexorsColor', 'Tibialis': 'tibialisColor',
    'Calf (Gastrocnemius)': 'calfColor', 'Calf (Soleus)': 'calfColor', 'Lower Back': 'backExtensorsColor',
    'Hip Flexors': 'hipFlexorsColor', 'Abs': 'absColor', 'Front Neck': 'frontNeckColor',
    'Forearm Extensors': 'forearmExtensorsColor', 'Rear Neck': 'rearNeckColor',
    'Quadratus Lumborum': 'quadratusLumborumColor',
}
# The drawings name the outer of the two front upper-arm regions the brachialis, coloured with the biceps;
# the inner one is the inner triceps.
BRACHIALIS = {'male-front': {37, 53}, 'female-front': {12, 42}}
# The small region at the top of each forearm behind, next to the elbow, in a fixed colour.
ELBOW_COLOUR = '#6f6866'

FULL_BODY = {
    # drawing: (figure, width mm, height mm)
    'front-male': ('male-front', 125, 240), 'front-female': ('female-front', 257, 537),
    'back-male': ('male-back', 150, 285), 'back-female': ('female-back', 244, 533),
}
# Close-ups: figure side, the groups that frame the crop (None: the regions the close-up draws), and the
# sizes in millimetres (male, female).
CLOSE_UPS = {
    'TORSO_FRONT': ('front', ['Upper Chest', 'Lower Chest', 'Front Shoulder', 'Side Shoulder', 'Front Neck',
                              'Upper Traps', 'Serratus', 'Bicep'], (71, 67), (169, 151)),
    'TORSO_BACK': ('back', ['Upper Traps', 'Middle Traps', 'Trapezius', 'Rear Neck', 'Rear Shoulder',
                            'Side Shoulder', 'External Rotators', 'Lat', 'Lower Back', 'Quadratus Lumborum'],
                   (90, 96), (154, 169)),
    'TRUNK_FRONT': ('front', ['Abs', 'Obliques', 'Serratus', 'Hip Abductors', 'Hip Flexors'], (52, 76), (109, 166)),
    'LEGS_FRONT': ('front', ['Quadrizeps', 'Hip Flexors', 'Hip Adductors', 'Hip Abductors'], (53, 76), (109, 171)),
    'LEGS_BACK': ('back', ['Gluteus', 'Hamstrings', 'Hip Adductors', 'Hip Abductors'], (62, 86), (103, 168)),
    'LOWER_LEGS_FRONT': ('front', ['Tibialis', 'Calf (Gastrocnemius)', 'Calf (Soleus)'], (66, 73), (75, 156)),
    'LOWER_LEGS_BACK': ('back', ['Calf (Gastrocnemius)', 'Calf (Soleus)'], (77, 93), (76, 164)),
    'ARMS_FRONT': ('front', None, (88, 88), (128, 176)),
}
# The close-ups that show one side of the body only: the figure's left half.
ONE_SIDE = {'ARMS_FRONT'}

# What each close-up draws, per side of the body, by colour field (the inner thigh counted as
# adductorsColor, the brachialis as bicepColor): ALL regions of the field, the TOP n or the BOTTOM n of them
# by their upper edge. A value per gender where the genders differ. Everything else the crop would reach into
# stays bare silhouette, so a close-up shows the muscles of its region only.
ALL = ('top', None)


def TOP(n):
    return ('top', n)


def BOTTOM(n):
    return ('bottom', n)


INVENTORY = {
    'TORSO_FRONT': {'upperChestColor': ALL, 'lowerChestColor': ALL, 'serratusColor': ALL, 'absColor': TOP(3),
                    'obliquesColor': TOP(2), 'frontShoulderColor': ALL, 'sideShoulderColor': ALL,
                    'frontNeckColor': ALL, 'upperTrapsColor': ALL, 'bicepColor': ALL, 'tricepColor': ALL},
    'TORSO_BACK': {'upperTrapsColor': ALL, 'middleTrapsColor': ALL, 'trapeziusColor': ALL, 'rearNeckColor': ALL,
                   'sideShoulderColor': ALL, 'rearShoulderColor': ALL, 'externalRotatorsColor': ALL,
                   'latColor': ALL, 'backExtensorsColor': ALL, 'quadratusLumborumColor': ALL,
                   'obliquesColor': ALL, 'tricepColor': ALL},
    'TRUNK_FRONT': {'absColor': ALL, 'obliquesColor': ALL, 'serratusColor': ALL, 'hipAbductorsColor': ALL,
                    'quadricepsColor': {'male': TOP(1), 'female': TOP(2)}, 'hipFlexorsColor': ALL,
                    'adductorsColor': ALL},
    'LEGS_FRONT': {'quadricepsColor': ALL, 'absColor': BOTTOM(1), 'obliquesColor': BOTTOM(1),
                   'hipAbductorsColor': ALL, 'hipFlexorsColor': ALL, 'adductorsColor': ALL},
    'LEGS_BACK': {'gluteusColor': ALL, 'adductorsColor': ALL, 'hamstringsColor': ALL, 'hipAbductorsColor': ALL},
    'LOWER_LEGS_FRONT': {'calfColor': ALL, 'tibialisColor': ALL},
    'LOWER_LEGS_BACK': {'calfColor': ALL},
    'ARMS_FRONT': {'frontShoulderColor': ALL, 'sideShoulderColor': ALL, 'upperChestColor': ALL,
                   'lowerChestColor': ALL, 'serratusColor': ALL, 'absColor': ALL, 'obliquesColor': ALL,
                   'bicepColor': ALL, 'tricepColor': ALL, 'forearmFlexorsColor': ALL, 'forearmExtensorsColor': ALL,
                   'hipAbductorsColor': ALL, 'quadricepsColor': {'male': TOP(1), 'female': ALL},
                   'hipFlexorsColor': ALL, 'adductorsColor': ALL},
}
# In the male close-ups of the front trunk, legs and arm the inner thigh takes the hip flexors' colour.
MALE_INNER_THIGH_AS_HIP_FLEXORS = {'TRUNK_FRONT', 'LEGS_FRONT', 'ARMS_FRONT'}


def commands(text):
    tokens = text.split()
    out, i = [], 0
    while i < len(tokens):
        kind = tokens[i]; i += 1
        n = {'M': 1, 'L': 1, 'C': 3, 'Z': 0}[kind]
        pts = [(float(tokens[i + 2 * k]), float(tokens[i + 2 * k + 1])) for k in range(n)]
        i += 2 * n
        out.append((kind, pts))
    return out


def bounds(cmds):
    xs = [p[0] for _, pts in cmds for p in pts]
    ys = [p[1] for _, pts in cmds for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def number(v):
    text = '%.3f' % v
    text = text.rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


def path_data(cmds, scale_x, scale_y, dx, dy):
    parts = []
    for kind, pts in cmds:
        parts.append(kind + ' '.join('%s,%s' % (number(x * scale_x + dx), number(y * scale_y + dy)) for x, y in pts))
    return ''.join(parts)


def write(name, width, height, view_box, shapes):
    """shapes: (path data, field or None for the elbow colour). Writes the pieces and the fields."""
    pieces, fields = [], []
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%smm" height="%smm" viewBox="%s">\n'
            % (width, height, ' '.join(number(v) for v in view_box)))
    current = head
    for data, field in shapes:
        if field is None:
            current += '<path fill="%s" d="%s"/>\n' % (ELBOW_COLOUR, data)
            continue
        current += '<path style="fill:'
        pieces.append(current)
        fields.append(field)
        current = ';stroke:none" d="%s"/>\n' % data
    pieces.append(current + '</svg>\n')
    with open(os.path.join(OUTPUT, name + '.json'), 'w') as out:
        json.dump({'pieces': pieces, 'fields': fields}, out, indent=1)
        out.write('\n')


def region_field(figure, region, close_up=None):
    if region['group'] is None:
        return None
    if region['id'] in BRACHIALIS.get(figure, ()):
        return 'bicepColor'
    field = FIELDS[region['group']]
    if close_up in MALE_INNER_THIGH_AS_HIP_FLEXORS and figure.startswith('male') and field == 'adductorsColor':
        return 'hipFlexorsColor'
    return field


def outline(data):
    first, second = ('head', 'body') if data['fillOrder'][0] == 'head' else ('body', 'head')
    return [commands(data[first]), commands(data[second])]


def drawn_regions(view, gender, figure, regions):
    """The regions of the close-up's inventory, in the figure's order."""
    sides = {}
    for region, c in regions:
        field = region_field(figure, region)
        x0, y0, x1, _ = bounds(c)
        left = (x0 + x1) / 2 < 0.5
        if view in ONE_SIDE and not left:
            continue
        sides.setdefault((field, left), []).append((y0, region['id']))
    kept = set()
    for (field, _), found in sides.items():
        rule = INVENTORY[view].get(field)
        if isinstance(rule, dict):
            rule = rule[gender]
        if rule is None:
            continue
        end, count = rule
        found.sort(reverse=end == 'bottom')
        kept.update(region_id for _, region_id in found[:count])
    return [(r, c) for r, c in regions if r['id'] in kept]


def main():
    figures_dir = sys.argv[1] if len(sys.argv) > 1 else FIGURES
    global OUTPUT
    OUTPUT = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    os.makedirs(OUTPUT, exist_ok=True)
    figures = {}
    for name in ('male-front', 'male-back', 'female-front', 'female-back'):
        with open(os.path.join(figures_dir, name + '.json')) as f:
            figures[name] = json.load(f)
    aspects = {'male-front': 897 / 464, 'female-front': 459 / 220, 'male-back': 179 / 94, 'female-back': 131 / 60}

    for drawing, (figure, width, height) in FULL_BODY.items():
        data, aspect = figures[figure], aspects[figure]
        # The figure fitted whole into the page, centred.
        w = min(width, height / aspect)
        h = w * aspect
        dx, dy = (width - w) / 2, (height - h) / 2
        shapes = [(path_data(c, w, h, dx, dy), 'bodyBackground') for c in outline(data)]
        for region in data['regions']:
            shapes.append((path_data(commands(region['path']), w, h, dx, dy), region_field(figure, region)))
        write(drawing, width, height, (0, 0, width, height), shapes)

    for view, (side, groups, male_size, female_size) in CLOSE_UPS.items():
        for gender, size in (('male', male_size), ('female', female_size)):
            figure = '%s-%s' % (gender, side)
            data, aspect = figures[figure], aspects[figure]
            regions = [(r, commands(r['path'])) for r in data['regions']]
            drawn = drawn_regions(view, gender, figure, regions)
            focus = drawn if groups is None else [(r, c) for r, c in regions if r['group'] in groups]
            # The crop in the figure's own units (x of the width, y of the width too), framing the focus.
            boxes = [bounds(c) for _, c in focus]
            x0, x1 = min(b[0] for b in boxes), max(b[2] for b in boxes)
            y0, y1 = min(b[1] for b in boxes) * aspect, max(b[3] for b in boxes) * aspect
            margin = 0.04 * max(x1 - x0, y1 - y0)
            x0, x1, y0, y1 = x0 - margin, x1 + margin, y0 - margin, y1 + margin
            width, height = size
            # Widen the crop to the page's proportions around its centre.
            if (x1 - x0) / (y1 - y0) < width / height:
                grow = (y1 - y0) * width / height - (x1 - x0)
                x0, x1 = x0 - grow / 2, x1 + grow / 2
            else:
                grow = (x1 - x0) * height / width - (y1 - y0)
                y0, y1 = y0 - grow / 2, y1 + grow / 2
            scale = width / (x1 - x0)
            # Drawn in millimetres of the page: the figure at `scale` millimetres per figure width.
            sx, sy, dx, dy = scale, scale * aspect, -x0 * scale, -y0 * scale
            shapes = [(path_data(c, sx, sy, dx, dy), 'bodyBackground') for c in outline(data)]
            for region, c in drawn:
                shapes.append((path_data(c, sx, sy, dx, dy), region_field(figure, region, view)))
            write('%s-%s' % (view.lower().replace('_', '-'), gender), width, height, (0, 0, width, height), shapes)


if __name__ == '__main__':
    main()
