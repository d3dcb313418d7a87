// Rix's face on a canvas: the picture behind, and what each tick of the
// face's clock draws over it (eyes, blink, gaze, nose and the mood's mouth),
// as the view module answers it. Everything is drawn in twips of the face
// picture.

// The face picture's size in twips and the twips of a pen's pixel, the
// portrait's art and the title picture's, from the view module.
const picture = {width: 0, height: 0, twipsPerPenPixel: 0};
let portrait = null;
let title = null;

export function takePictures(view) {
    picture.width = view.facePictureWidth;
    picture.height = view.facePictureHeight;
    picture.twipsPerPenPixel = view.twipsPerPenPixel;
    portrait = view.portrait();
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

const oval = (g, {centre, radiusX, radiusY}) => ellipse(g, centre.x, centre.y, radiusX, radiusY);

// The face without pupils, nose line and mouth.
export function paintFace(g) {
    const art = portrait;
    g.save();
    // Ears behind the head.
    for (const ear of art.ears) {
        oval(g, ear);
        fillAndStroke(g, art.skinShade, art.outline, art.outlineWidth);
    }

    // The head.
    const {x, y} = art.shadeCentre;
    const shade = g.createRadialGradient(x, y, 0, x, y, art.shadeRadius);
    shade.addColorStop(0, art.skinLight);
    shade.addColorStop(1, art.skinShade);
    oval(g, art.head);
    fillAndStroke(g, shade, art.outline, art.outlineWidth);

    // Hair over the forehead: a closed path of cubic curves from its start.
    g.beginPath();
    g.moveTo(art.hairStart.x, art.hairStart.y);
    for (const curve of art.hairCurves) {
        g.bezierCurveTo(...curve.flatMap((point) => [point.x, point.y]));
    }
    fillAndStroke(g, art.hair, art.hairEdge, art.hairEdgeWidth);

    // Eyebrows and the whites of the eyes, where the eyes are drawn.
    g.lineCap = 'round';
    g.strokeStyle = art.brow;
    g.lineWidth = art.browWidth;
    g.beginPath();
    for (const brow of art.brows) {
        g.moveTo(brow.from.x, brow.from.y);
        g.lineTo(brow.to.x, brow.to.y);
    }
    g.stroke();
    g.lineCap = 'butt';
    for (const eye of art.eyeWhites) {
        oval(g, eye);
        fillAndStroke(g, art.eyeWhite, art.outline, art.eyeWhiteOutlineWidth);
    }

    // Cheeks.
    const {red, green, blue} = art.cheek;
    for (const cheek of art.cheeks) {
        oval(g, cheek);
        fillAndStroke(g, `rgba(${red},${green},${blue},${art.cheekAlpha / 255})`, null, 0);
    }
    g.restore();
}

// The same face with open eyes and a smile, complete: the start window's picture.
export function paintFaceWithFeatures(g) {
    const art = portrait;
    paintFace(g);
    g.save();
    g.lineCap = 'round';
    g.lineJoin = 'round';
    for (const {x, y} of art.stillEyes) {
        ellipse(g, x, y, art.stillEyeRadius, art.stillEyeRadius);
        fillAndStroke(g, null, art.stillEye, art.stillEyeWidth);
        // The pupil: a round dot as wide as its pen.
        ellipse(g, x, y, art.stillPupilWidth / 2, art.stillPupilWidth / 2);
        fillAndStroke(g, art.stillPupil, null, 0);
    }
    g.strokeStyle = art.stillNoseColour;
    g.lineWidth = art.stillNoseWidth;
    g.beginPath();
    g.moveTo(art.stillNose.from.x, art.stillNose.from.y);
    g.lineTo(art.stillNose.to.x, art.stillNose.to.y);
    g.stroke();
    g.strokeStyle = art.stillSmileColour;
    g.lineWidth = art.stillSmileWidth;
    g.beginPath();
    art.stillSmile.forEach(({x, y}, i) => (i === 0 ? g.moveTo(x, y) : g.lineTo(x, y)));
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
