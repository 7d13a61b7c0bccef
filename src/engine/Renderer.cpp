/*
 * Draws a draw list with OpenGL ES 2 and repaints only the areas that changed. Draw brings the
 * atlas texture up to date, chooses the surface or a kept frame as target, and has DrawChanged
 * repaint each changed area under a scissor; a kept frame is then copied to the surface. The
 * methods rely on GL state that the constructor leaves behind: the atlas unit is active with the
 * atlas texture bound, and the quad buffer is the bound array buffer. Whoever changes either must
 * put it back.
 */
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Surface.h"

namespace {

// Placed in front of both the vertex and the fragment source, so the two stages cannot disagree
// about the varyings.
constexpr const char* varyings = R"(
#if defined(GL_FRAGMENT_PRECISION_HIGH)
precision highp float;
#else
precision mediump float;
#endif
varying vec4 place;  // local position, texture position
varying vec2 extent;
varying vec4 shape;  // radius, ring width, softness, fill
varying vec4 start;
varying vec4 end;
)";

// Display pixels count down from the top left and clip space counts up, so scales.y is negative.
// Pixel (0, 0) lands on (-1, 1), and x 400 of 800 on 0.
constexpr const char* vertexShader = R"(
uniform highp vec3 scales;  // display pixels to clip space, texels to texture space
attribute highp vec2 position;
attribute highp vec4 localAndTexel;
attribute vec2 halfSize;
attribute vec4 form;
attribute vec4 color;
attribute vec4 endColor;

void main() {
    gl_Position = vec4(position * scales.xy + vec2(-1.0, 1.0), 0.0, 1.0);
    place = vec4(localAndTexel.xy, localAndTexel.zw * scales.z);
    extent = halfSize;
    shape = form;
    start = color;
    end = endColor;
})";

// A shape.w up to 0.5 takes the texture, up to 1.5 an upright gradient, and above that a radial
// one. The upright gradient starts at local y = +extent.y and ends at -extent.y; the radial one
// reaches its end colour on the ellipse that touches the sides, and the corners keep that colour.
// The noise stays just under half a colour step either way, so an opaque plain colour rounds back
// to itself, and its factor paint.a leaves clear pixels clear.
constexpr const char* fillShader = R"(
uniform sampler2D atlas;

vec4 Fill() {
    vec4 paint = start * texture2D(atlas, place.zw);
    if (shape.w > 0.5) {
        vec2 unit = place.xy / extent;
        float along = shape.w > 1.5 ? length(unit) : 0.5 - 0.5 * unit.y;
        paint = mix(start, end, clamp(along, 0.0, 1.0));
        // A trace of noise hides the bands of a long, dark gradient.
        float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715)))) - 0.5;
        paint.rgb += noise * paint.a * 0.98 / 255.0;
    }
    return paint;
})";

// Inside a box, where its edge is certain, the fill alone.
constexpr const char* plainShader = R"(
void main() {
    gl_FragColor = Fill();
})";

// The value outside is the distance to the rounded edge in pixels, negative within. With extent
// (50, 20) and radius 10, the point (50, 0) gives corner (10, -10), distance 0 and so half
// coverage. A ring also fades out on its inner side: at width 2, a point 5 pixels deep gets 0.5 -
// 5 + 2, clamped to 0. Colours are premultiplied, so coverage scales all four channels.
constexpr const char* edgedShader = R"(
void main() {
    vec2 corner = abs(place.xy) - extent + shape.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.x;
    float coverage = smoothstep(0.0, 1.0, 0.5 - outside / shape.z);
    if (shape.y > 0.0) coverage *= clamp(0.5 + outside + shape.y, 0.0, 1.0);
    gl_FragColor = Fill() * coverage;
})";

// Copies the kept frame to the display, pixel for pixel. Half floats would miss pixels of a wide frame.
constexpr const char* copyVaryings = R"(
#if defined(GL_FRAGMENT_PRECISION_HIGH)
precision highp float;
#else
precision mediump float;
#endif
varying vec2 spot;
)";

constexpr const char* copyVertexShader = R"(
attribute vec2 corner;

void main() {
    spot = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* copyFragmentShader = R"(
uniform sampler2D frame;

void main() {
    gl_FragColor = texture2D(frame, spot);
})";

// The texture units of the two textures.
constexpr int atlasUnit = 0, frameUnit = 1;

struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    std::size_t offset;
};

// The index in this table is also the attribute's location. An entry with count 4 reads four
// values in a row from its offset, so the fields of Vertex that follow local and radius must stay
// next to them.
constexpr Attribute attributes[] = {
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"localAndTexel", 4, GL_FLOAT, offsetof(Vertex, local)},
    {"halfSize", 2, GL_FLOAT, offsetof(Vertex, halfSize)},
    {"form", 4, GL_FLOAT, offsetof(Vertex, radius)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"endColor", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, endColor)},
};

// The compile status is not read here; a shader that failed to compile makes the link fail, and
// BuildProgram reports that.
void AttachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint BuildProgram(std::initializer_list<const char*> vertexSources,
                    std::initializer_list<const char*> fragmentSources) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSources);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSources);
    // Locations take effect only at the next link, so they are bound before it. Names that a
    // program does not use are ignored, which lets both kinds of program share this code, and
    // "corner" can share location 0 with "position" because no program has both.
    for (GLuint i = 0; i < std::size(attributes); ++i) glBindAttribLocation(program, i, attributes[i].name);
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("Renderer: シェーダーを作成できません ") + reason);
    }
    return program;
}

GLuint BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

// Quad 1 gets 4, 5, 6, 6, 5, 7: two triangles that share a diagonal. The indices are 16 bits wide,
// so maxQuadsPerBatch must not exceed 16384, which is 65536 vertices.
void UploadQuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < DrawList::maxQuadsPerBatch; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

// OpenGL ES 2 cannot add a base vertex to the indices, so the attribute pointers move instead: for
// quad 3 they start at vertex 12 and index 0 means that vertex. Byte colours are normalised, 255
// becoming 1.0. The offsets refer to whichever array buffer is bound at the time of the call.
void PointAttributesAt(int quad) {
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        const Attribute& attribute = attributes[i];
        glVertexAttribPointer(i, attribute.count, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(4 * quad * sizeof(Vertex) + attribute.offset));
    }
}

GLint Whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

}  // namespace

// Needs a current graphics context, as it creates GL objects straight away.
Renderer::Renderer() {
    for (const auto& [program, shading] : {std::pair{&plain, plainShader}, std::pair{&edged, edgedShader}}) {
        program->id = BuildProgram({varyings, vertexShader}, {varyings, fillShader, shading});
        program->scalesLocation = glGetUniformLocation(program->id, "scales");
    }
    copy = BuildProgram({copyVaryings, copyVertexShader}, {copyVaryings, copyFragmentShader});
    // A uniform is set on the program in use, hence this call first. The atlas sampler needs no
    // such step, since samplers start at 0, which is atlasUnit.
    glUseProgram(copy);
    glUniform1i(glGetUniformLocation(copy, "frame"), frameUnit);

    constexpr float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    cornerBuffer = BindNewBuffer(GL_ARRAY_BUFFER);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    // Made after the corner buffer so that it is the one left bound, ready for the upload in
    // DrawChanged. The index buffer below stays bound for good, so its name is not kept.
    quadBuffer = BindNewBuffer(GL_ARRAY_BUFFER);
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    UploadQuadIndices();

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    glGenFramebuffers(1, &frameBuffer);
    glActiveTexture(GL_TEXTURE0 + frameUnit);
    glGenTextures(1, &frameTexture);
    glBindTexture(GL_TEXTURE_2D, frameTexture);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped and
    // has no mipmaps, and a frame can have any size.
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0 + atlasUnit);

    // Colours arrive with alpha multiplied in, so the source is added at full strength.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

// Returns true when texels may have moved, that is, after a clear or a change of side. The
// exchange stores the new count and compares the old one with it.
bool Renderer::UpdateTexture(Atlas& atlas) {
    bool isMoved = std::exchange(atlasClears, atlas.Clears()) != atlas.Clears();
    if (textureSide != atlas.Side()) {
        textureSide = atlas.Side();
        // New storage has no defined content, so it has to come before the uploads, which would
        // otherwise be lost.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        isMoved = true;
    }
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.image.width, upload.image.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, upload.image.rgba.data());
    }
    return isMoved;
}

void Renderer::KeepFrameOf(Vec2 displaySize) {
    const int width = Whole(displaySize.x), height = Whole(displaySize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    // The frame buffer is bound above this return because drawing goes there even when the size is
    // unchanged.
    if (width == frameWidth && height == frameHeight) return;
    frameWidth = width;
    frameHeight = height;
    glActiveTexture(GL_TEXTURE0 + frameUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glActiveTexture(GL_TEXTURE0 + atlasUnit);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture, 0);
    // The new storage holds nothing of the last frame, so the next drawing must cover everything.
    changedArea.Forget();
}

// The surface holds the last frame itself, and the kept frame gives up its memory.
void Renderer::DrawOnSurface() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (isOnSurface) return;
    isOnSurface = true;
    changedArea.Forget();
    // Sizes of zero make KeepFrameOf allocate again if the surface later stops keeping its pixels.
    frameWidth = frameHeight = 0;
    glActiveTexture(GL_TEXTURE0 + frameUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glActiveTexture(GL_TEXTURE0 + atlasUnit);
}

void Renderer::CopyKeptFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The copy covers the whole surface and replaces what is there, so neither the last scissor
    // nor blending may apply. DrawChanged sets both again.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glUseProgram(copy);
    // The copy program reads location 0 alone. DrawChanged enables the others again.
    for (GLuint i = 1; i < std::size(attributes); ++i) glDisableVertexAttribArray(i);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // DrawChanged uploads its vertices to whatever array buffer is bound; without this line they
    // would overwrite the corners.
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
}

// Only what has changed since the last frame is drawn again: on the surface, where it keeps its pixels, or
// else in a kept frame that is then copied to the surface whole.
bool Renderer::Draw(const DrawList& list, Atlas& atlas, Vec2 displaySize) {
    // After the atlas was cleared, a box may paint as before but from a picture that took another's place.
    if (UpdateTexture(atlas)) changedArea.Forget();
    if (Surface::keepsLastFrame) {
        DrawOnSurface();
    } else {
        isOnSurface = false;
        KeepFrameOf(displaySize);
    }
    const std::span<const Rect> changes = changedArea.Of(list, displaySize);
    for (const Rect& changed : changes) DrawChanged(list, changed, displaySize);
    // With no change and no request to show, nothing is drawn or copied and the result is false.
    const bool isShown = !changes.empty() || std::exchange(isAskedToShow, false);
    if (isShown && !isOnSurface) CopyKeptFrame();
    return isShown;
}

void Renderer::DrawChanged(const DrawList& list, const Rect& changed, Vec2 displaySize) {
    glViewport(0, 0, Whole(displaySize.x), Whole(displaySize.y));
    glEnable(GL_SCISSOR_TEST);
    const auto scissor = [&](const Rect& area) {
        // GL counts rows from the bottom: in a display 600 high, an area from y 100 to 150 starts
        // at 450 and is 50 high. Width and height are differences of rounded edges, so areas that
        // touch leave no gap.
        glScissor(Whole(area.min.x), Whole(displaySize.y) - Whole(area.max.y),
                  Whole(area.max.x) - Whole(area.min.x), Whole(area.max.y) - Whole(area.min.y));
    };
    // Clearing obeys the scissor, so this confines it to the changed area and the rest of the
    // frame survives.
    scissor(changed);
    glClear(GL_COLOR_BUFFER_BIT);
    for (GLuint i = 0; i < std::size(attributes); ++i) glEnableVertexAttribArray(i);

    // Uniforms belong to a program, so each of the two needs its own copy.
    for (const Program* program : {&plain, &edged}) {
        glUseProgram(program->id);
        glUniform3f(program->scalesLocation, 2 / displaySize.x, -2 / displaySize.y,
                    1.0f / static_cast<float>(textureSide));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // The batches keep their order, since blended ones depend on what already lies beneath them.
    for (const DrawList::Batch& batch : list.batches) {
        // Blending, the dearest step of a software renderer, is left out where nothing shows through.
        if (batch.pass == DrawList::Pass::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        glUseProgram(batch.pass == DrawList::Pass::Edged ? edged.id : plain.id);
        const Rect clip = batch.clip.Overlap(changed);
        if (clip.IsEmpty()) continue;
        scissor(clip);
        PointAttributesAt(batch.firstQuad);
        // The indices start from 0 for each batch because the attribute pointers have already been
        // moved to its first quad; each quad takes six.
        glDrawElements(GL_TRIANGLES, 6 * batch.quadCount, GL_UNSIGNED_SHORT, nullptr);
    }
}
