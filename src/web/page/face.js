// Rix's face on a canvas: the picture behind, and what each tick of the
// face's clock draws over it (eyes, blink, gaze, nose and the mood's mouth).
// Everything is drawn in twips of the face picture, 15 to a pixel.

export const FACE_WIDTH = 2055;
export const FACE_HEIGHT = 1695;
const TWIPS_PER_PIXEL = 15;

const OPEN_PHASE = 0;
const BLINK_PHASE = 3;
const OPEN_INTERVAL = 2249;
const BLINK_INTERVAL = 199;
const FAR_GAZE = -50;
const PUPIL_SHIFT = -25;
const MOOD_MOST = 170;
const MOOD_LEAST = -150;
const MOOD_SCALE = 1.3;

const BRIGHT_GREEN = 'rgb(0,255,0)';
const DARK_GREEN = 'rgb(0,128,0)';
const MOUTH_COLOUR = 'rgb(10,0,0)';

// Open eyes and blinks take turns: phase 0 is followed by 3, and 3 by 0.
export function nextFacePhase(phase) {
    const next = phase + 1;
    if (next === 1) {
        return BLINK_PHASE;
    }
    if (next === 4) {
        return OPEN_PHASE;
    }
    return next;
}

// How the person's behaviour bends the mouth, in twips: positive pulls the
// corners down (rudeness), negative lifts them (kindness). `counts` maps the
// profile's label numbers to the counts.
export function faceMood(counts) {
    const label = (n) => Number(counts[n] ?? 0);
    const bad = (label(2) + label(3) + 5 * label(14) + label(1) / 5 + label(6) / 25 + 2 * label(4)) / 4;
    const good = 2 * (label(7) + 2 * label(8) + label(9));
    return Math.min(Math.max(5 * (bad - good), MOOD_LEAST), MOOD_MOST) * MOOD_SCALE;
}

// What one tick draws in `phase` with the gaze moved `gaze` twips to the
// left (0 to -99); no mouth while the personas talk to each other.
export function faceDrawing(phase, gaze, counts, demo) {
    const open = phase === OPEN_PHASE;
    const eyeColour = open ? BRIGHT_GREEN : DARK_GREEN;
    const r = gaze;
    const drawing = {
        phase,
        nextInterval: open ? OPEN_INTERVAL : BLINK_INTERVAL,
        eyes: [
            {x: 625 + r, y: 550, radius: 40, width: 6, colour: eyeColour},
            {x: 1335 + r, y: 550, radius: 40, width: 6, colour: eyeColour},
        ],
        nose: {from: [980 + r / 2, 900], to: [990 + r, 930], width: 5, colour: DARK_GREEN},
        pupils: [],
        mouth: null,
    };
    if (open) {
        const m = gaze < FAR_GAZE ? PUPIL_SHIFT : 0;
        drawing.pupils = [
            {x: 625 + r + m, y: 550, radius: 0, width: 5, colour: 'black'},
            {x: 1335 + r + m, y: 550, radius: 0, width: 5, colour: 'black'},
        ];
    }
    if (!demo) {
        const mood = faceMood(counts);
        const shift = r / 3;
        drawing.mouth = {
            points: [[625 + shift, 1130 + mood], [802.5 + shift, 1200], [1157.5 + shift, 1200],
                     [1335.5 + shift, 1130 + mood]],
            width: 4,
            colour: MOUTH_COLOUR,
        };
    }
    return drawing;
}

function ellipse(g, cx, cy, rx, ry) {
    g.beginPath();
    g.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
}

function fillAndStroke(g, fill, stroke, width) {
    if (fill) {
        g.fillStyle = fill;
        g.fill();
    }
    if (stroke) {
        g.strokeStyle = stroke;
        g.lineWidth = width;
        g.stroke();
    }
}

// The hair's outline: where it starts, then each curve's two control points and end.
const HAIR_START = [330, 640];
const HAIR_CURVES = [
    [250, 120, 700, 20, 1030, 40], [1400, 20, 1800, 140, 1725, 640], [1650, 380, 1450, 300, 1250, 330],
    [1120, 250, 980, 380, 820, 300], [640, 330, 430, 380, 330, 640],
];

// The face without pupils, nose line and mouth.
export function paintFace(g) {
    const skin = 'rgb(236,196,160)';
    const skinShade = 'rgb(204,156,120)';
    const hair = 'rgb(92,58,30)';
    const outline = 'rgb(90,60,40)';
    g.save();
    // Ears behind the head.
    ellipse(g, 280, 730, 130, 210);
    fillAndStroke(g, skinShade, outline, 14);
    ellipse(g, 1775, 730, 130, 210);
    fillAndStroke(g, skinShade, outline, 14);

    // The head.
    const shade = g.createRadialGradient(980, 700, 0, 980, 700, 900);
    shade.addColorStop(0, 'rgb(255,212,173)');
    shade.addColorStop(1, skinShade);
    ellipse(g, 1027.5, 870, 727.5, 780);
    fillAndStroke(g, shade, outline, 14);

    // Hair over the forehead: a closed path of cubic curves from its start.
    g.beginPath();
    g.moveTo(...HAIR_START);
    for (const curve of HAIR_CURVES) {
        g.bezierCurveTo(...curve);
    }
    fillAndStroke(g, hair, 'rgb(71,45,23)', 12);

    // Eyebrows and the whites of the eyes, where the eyes are drawn.
    g.lineCap = 'round';
    g.strokeStyle = 'rgb(84,53,27)';
    g.lineWidth = 34;
    g.beginPath();
    g.moveTo(470, 395);
    g.lineTo(700, 370);
    g.moveTo(1250, 370);
    g.lineTo(1480, 395);
    g.stroke();
    g.lineCap = 'butt';
    ellipse(g, 575, 550, 170, 105);
    fillAndStroke(g, 'rgb(250,250,244)', outline, 10);
    ellipse(g, 1285, 550, 170, 105);
    fillAndStroke(g, 'rgb(250,250,244)', outline, 10);

    // Cheeks.
    ellipse(g, 560, 1000, 150, 90);
    fillAndStroke(g, 'rgba(232,150,130,0.35)', null, 0);
    ellipse(g, 1420, 1000, 150, 90);
    fillAndStroke(g, 'rgba(232,150,130,0.35)', null, 0);
    g.restore();
}

// The same face with open eyes and a smile, complete: the start window's picture.
export function paintFaceWithFeatures(g) {
    paintFace(g);
    g.save();
    g.lineCap = 'round';
    g.lineJoin = 'round';
    for (const x of [600, 1310]) {
        ellipse(g, x, 550, 40, 40);
        fillAndStroke(g, null, 'rgb(0,170,0)', 90);
        ellipse(g, x, 550, 37.5, 37.5);
        fillAndStroke(g, 'black', null, 0);
    }
    g.strokeStyle = 'rgb(0,128,0)';
    g.lineWidth = 75;
    g.beginPath();
    g.moveTo(968, 900);
    g.lineTo(965, 930);
    g.stroke();
    g.strokeStyle = 'rgb(10,0,0)';
    g.lineWidth = 60;
    g.beginPath();
    [[617, 1080], [794, 1200], [1149, 1200], [1327, 1080]].forEach(([x, y], i) => (i === 0 ? g.moveTo(x, y) : g.lineTo(x, y)));
    g.stroke();
    g.restore();
}

// Paints one tick's drawing; pens are pixels at 96 dpi, as wide in twips.
export function paintFaceDrawing(g, drawing) {
    g.save();
    g.lineCap = 'round';
    g.lineJoin = 'round';
    const circle = (c) => {
        const width = c.width * TWIPS_PER_PIXEL;
        if (c.radius > 0) {
            ellipse(g, c.x, c.y, c.radius, c.radius);
            fillAndStroke(g, null, c.colour, width);
        } else {
            ellipse(g, c.x, c.y, width / 2, width / 2);
            fillAndStroke(g, c.colour, null, 0);
        }
    };
    drawing.eyes.forEach(circle);
    g.strokeStyle = drawing.nose.colour;
    g.lineWidth = drawing.nose.width * TWIPS_PER_PIXEL;
    g.beginPath();
    g.moveTo(...drawing.nose.from);
    g.lineTo(...drawing.nose.to);
    g.stroke();
    drawing.pupils.forEach(circle);
    if (drawing.mouth) {
        g.strokeStyle = drawing.mouth.colour;
        g.lineWidth = drawing.mouth.width * TWIPS_PER_PIXEL;
        g.beginPath();
        drawing.mouth.points.forEach(([x, y], i) => (i === 0 ? g.moveTo(x, y) : g.lineTo(x, y)));
        g.stroke();
    }
    g.restore();
}

// The face picture: a soft portrait background in a thin frame, the face
// (`face` paints it) scaled to fit, and the tick's drawing over it.
export function paintFacePicture(canvas, drawing, face = paintFace) {
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
    }
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    const background = g.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2,
                                              Math.max(width, height) * 0.75);
    background.addColorStop(0, 'rgb(250,253,253)');
    background.addColorStop(1, 'rgb(176,214,212)');
    g.fillStyle = background;
    g.fillRect(0, 0, width, height);
    g.save();
    const scale = Math.min(width / FACE_WIDTH, height / FACE_HEIGHT);
    g.scale(scale, scale);
    g.beginPath();
    g.rect(0, 0, FACE_WIDTH, FACE_HEIGHT);
    g.clip();
    face(g);
    if (drawing) {
        paintFaceDrawing(g, drawing);
    }
    g.restore();
}

// The title picture behind the top of the window: a pale sky, soft rings
// like ripples of a voice, and the name.
export function paintTitlePicture(canvas) {
    const designWidth = 7215;
    const designHeight = 3315;
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const g = canvas.getContext('2d');
    g.setTransform(ratio * width / designWidth, 0, 0, ratio * height / designHeight, 0, 0);
    const sky = g.createLinearGradient(0, 0, 0, designHeight);
    sky.addColorStop(0, 'rgb(236,247,246)');
    sky.addColorStop(1, 'rgb(148,201,199)');
    g.fillStyle = sky;
    g.fillRect(0, 0, designWidth, designHeight);
    for (let ring = 0; ring < 6; ++ring) {
        ellipse(g, 6300, 300, 700 + 520 * ring, 700 + 520 * ring);
        fillAndStroke(g, null, `rgba(0,92,92,${(28 - 4 * ring) / 255})`, 60);
    }
    const glow = g.createRadialGradient(4300, 1270, 0, 4300, 1270, 2600);
    glow.addColorStop(0, 'rgba(255,255,255,0.59)');
    glow.addColorStop(1, 'rgba(255,255,255,0)');
    g.fillStyle = glow;
    g.fillRect(0, 0, designWidth, designHeight);
}
