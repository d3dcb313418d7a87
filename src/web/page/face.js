// Rix's face on a canvas: the picture behind, and what each tick of the
// face's clock draws over it (eyes, blink, gaze, nose and the mood's mouth),
// as the view module answers it. Everything is drawn in twips of the face
// picture.

// The face picture's size in twips and the twips of a pen's pixel, and the
// title picture's art, from the view module.
const picture = {width: 0, height: 0, twipsPerPenPixel: 0};
let title = null;

export function takePictures(view) {
    picture.width = view.facePictureWidth;
    picture.height = view.facePictureHeight;
    picture.twipsPerPenPixel = view.twipsPerPenPixel;
    title = view.titlePicture();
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
        const width = c.width * picture.twipsPerPenPixel;
        if (c.radius > 0) {
            ellipse(g, c.centre.x, c.centre.y, c.radius, c.radius);
            fillAndStroke(g, null, c.colour, width);
        } else {
            ellipse(g, c.centre.x, c.centre.y, width / 2, width / 2);
            fillAndStroke(g, c.colour, null, 0);
        }
    };
    const line = (points, colour, width) => {
        g.strokeStyle = colour;
        g.lineWidth = width * picture.twipsPerPenPixel;
        g.beginPath();
        points.forEach(({x, y}, i) => (i === 0 ? g.moveTo(x, y) : g.lineTo(x, y)));
        g.stroke();
    };
    drawing.eyes.forEach(circle);
    line([drawing.nose.from, drawing.nose.to], drawing.nose.colour, drawing.nose.width);
    drawing.pupils.forEach(circle);
    if (drawing.mouth) {
        line(drawing.mouth.points, drawing.mouth.colour, drawing.mouth.width);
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
    const scale = Math.min(width / picture.width, height / picture.height);
    g.scale(scale, scale);
    g.beginPath();
    g.rect(0, 0, picture.width, picture.height);
    g.clip();
    face(g);
    if (drawing) {
        paintFaceDrawing(g, drawing);
    }
    g.restore();
}

// The title picture behind the top of the window: a pale sky, soft rings
// like ripples of a voice, and a glow behind the name, which the page
// writes over it.
export function paintTitlePicture(canvas) {
    const designWidth = title.width;
    const designHeight = title.height;
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const g = canvas.getContext('2d');
    g.setTransform(ratio * width / designWidth, 0, 0, ratio * height / designHeight, 0, 0);
    const sky = g.createLinearGradient(0, 0, 0, designHeight);
    sky.addColorStop(0, title.skyTop);
    sky.addColorStop(1, title.skyBottom);
    g.fillStyle = sky;
    g.fillRect(0, 0, designWidth, designHeight);
    const {red, green, blue} = title.ink;
    for (const ring of title.rings) {
        ellipse(g, title.ringCentre.x, title.ringCentre.y, ring.radius, ring.radius);
        fillAndStroke(g, null, `rgba(${red},${green},${blue},${ring.alpha / 255})`, title.ringWidth);
    }
    const {x, y} = title.glowCentre;
    const glow = g.createRadialGradient(x, y, 0, x, y, title.glowRadius);
    glow.addColorStop(0, `rgba(255,255,255,${title.glowAlpha / 255})`);
    glow.addColorStop(1, 'rgba(255,255,255,0)');
    g.fillStyle = glow;
    g.fillRect(0, 0, designWidth, designHeight);
}
