-- Packages PKG_ORDEM_COMPRA_GADO and PKG_PROPRIEDADE_RURAL_DISTANC: texts and distances the
-- receiving list shows once per order row. Each is one indexed look-up.

-- DESCRICAO_SITUACAO: the name of a purchase order's SITUACAO code; an unknown code is returned as it is.
CREATE OR REPLACE FUNCTION zelta_pec.pkg_ordem_compra_gado__descricao_situacao(p_situacao text)
  RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT CASE upper(trim(p_situacao))
           WHEN 'AB' THEN 'Aberta'
           WHEN 'AP' THEN 'Aprovada'
           WHEN 'RP' THEN 'Reprovada'
           WHEN 'FE' THEN 'Fechada'
           WHEN 'RE' THEN 'Recebida'
           WHEN 'AC' THEN 'Acertada'
           WHEN 'CA' THEN 'Cancelada'
           ELSE p_situacao
         END
$$;

-- LOTES: the slaughter-schedule sequence numbers of the order's slaughter lots, in ascending order,
-- each once, joined with "/" ("3/7"); null when the order has no lot with a sequence.
CREATE OR REPLACE FUNCTION zelta_pec.pkg_ordem_compra_gado__lotes(p_id_ordem_compra_gado numeric)
  RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT string_agg(x.sequencia::text, '/' ORDER BY x.sequencia)
    FROM (SELECT DISTINCT trim_scale(l.sequencia) AS sequencia
            FROM zelta_pec.lote_abate l
           WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado
             AND l.sequencia IS NOT NULL) x
$$;

-- DISTANCIA_PROPRIEDADE_RURAL: the farm's distance to the company's plant on roads of the given kind
-- ("T" dirt, "A" paved), in km; 0 when none is registered.
CREATE OR REPLACE FUNCTION zelta_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(
    p_id_propriedade_rural numeric, p_codigo_empresa numeric, p_tipo_estrada text)
  RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT d.distancia
                     FROM zelta_pec.propriedade_rural_distancia d
                    WHERE d.id_propriedade_rural = p_id_propriedade_rural
                      AND d.codigo_empresa = p_codigo_empresa
                      AND d.tipo_estrada = upper(trim(p_tipo_estrada))), 0)
$$;
