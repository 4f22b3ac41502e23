-- What the receiving list shows per order: the slaughter-schedule places of its lots and the farm's
-- road distances to the company's plant.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT'), (2, 'Dois', 'MT');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES (1, 1, 'Abate', 'M');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'Produtor');
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (1, 'Fazenda A', 1), (2, 'Fazenda B', 1);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao) VALUES
  (1, 1, 1, '2025-05-02', 'AP'), (2, 1, 1, '2025-05-02', 'AP'), (3, 1, 1, '2025-05-02', 'AP');
INSERT INTO zelta_pec.lote_abate (id_ordem_compra_gado, numero_lote, sequencia, data) VALUES
  (1, 501, 10, '2025-05-02'), (1, 501, 3, '2025-05-02'), (1, 502, 3, '2025-05-02'), (1, 503, NULL, '2025-05-02'),
  (2, 510, 7.0, '2025-05-02');

DO $$
BEGIN
  -- numeric order (10 after 3), each place once, no place for lots without a sequence
  ASSERT zelta_pec.pkg_ordem_compra_gado__lotes(1) = '3/10', 'lotes(1) = ' || coalesce(zelta_pec.pkg_ordem_compra_gado__lotes(1), '(nulo)');
  ASSERT zelta_pec.pkg_ordem_compra_gado__lotes(2) = '7', 'lotes(2) = ' || coalesce(zelta_pec.pkg_ordem_compra_gado__lotes(2), '(nulo)');
  ASSERT zelta_pec.pkg_ordem_compra_gado__lotes(3) IS NULL, 'ordem sem lote';
  ASSERT zelta_pec.pkg_ordem_compra_gado__lotes(NULL) IS NULL, 'ordem nula';
END $$;

INSERT INTO zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada, distancia) VALUES
  (1, 1, 'T', 18), (1, 1, 'A', 32.5), (1, 2, 'T', 40), (2, 1, 'A', 210);

DO $$
DECLARE
  c record;
  v numeric;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      (1, 1, 'T', 18), (1, 1, 'A', 32.5), (1, 2, 'T', 40), (1, 2, 'A', 0),
      (2, 1, 'T', 0), (2, 1, 'A', 210), (1, 1, 't', 18), (9, 1, 'T', 0), (NULL, 1, 'T', 0), (1, 1, 'X', 0))
      AS t(farm, empresa, tipo, esperado)
  LOOP
    v := zelta_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(c.farm, c.empresa, c.tipo);
    ASSERT v = c.esperado, format('distância(%s, %s, %s) = %s, esperado %s', c.farm, c.empresa, c.tipo, v, c.esperado);
  END LOOP;
END $$;
